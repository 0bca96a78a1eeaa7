#pragma once
// An image element showing a texture by name (a video frame, a camera's picture), with
// the part of the texture to show in normalised coordinates.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {

class RawImage : public Graphic {
 public:
  // "texture": name; "uvRect": [x, y, w, h]; plus the graphic's parameters.
  void Configure(const Params& params) override;

  const std::string& texture() const { return texture_; }
  void setTexture(std::string texture);
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect rect);

 private:
  std::string texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
