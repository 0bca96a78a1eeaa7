#pragma once
// Sizes its object to what the layout group on it needs, on either axis or both: the
// content of a scroll list grows with its rows.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"

namespace engine {

class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, PreferredSize };

  // "horizontalFit", "verticalFit": "Unconstrained" | "PreferredSize".
  void Configure(const Params& params) override;

  Fit horizontalFit() const { return horizontal_; }
  Fit verticalFit() const { return vertical_; }

  void Apply();

 private:
  Fit horizontal_ = Fit::Unconstrained;
  Fit vertical_ = Fit::Unconstrained;
};

}  // namespace engine
