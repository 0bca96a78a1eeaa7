#pragma once
// An image element showing a picture made at run time (a video's current frame), with
// the part of it to show in normalised coordinates. Without a picture it shows nothing.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/texture/picture_source.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {

class RawImage : public Graphic {
 public:
  // "texture": name; "uvRect": [x, y, w, h]; plus the graphic's parameters.
  void Configure(const Params& params) override;

  const std::string& texture() const { return texture_; }
  const std::shared_ptr<PictureSource>& picture() const { return picture_; }
  void setPicture(std::shared_ptr<PictureSource> picture) { picture_ = std::move(picture); }
  Rect uvRect() const { return uvRect_; }

 private:
  std::string texture_;
  std::shared_ptr<PictureSource> picture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
