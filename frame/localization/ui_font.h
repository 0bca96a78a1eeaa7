#pragma once
// A font choice placed on an object, for texts that name it as their custom font.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/component.h"

class UIFont : public engine::Component {
 public:
  std::string UseFont;

  // "useFont": the font's name.
  void Configure(const engine::Params& params) override;
};
