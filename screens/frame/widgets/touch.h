#pragma once
// A touch inspector for a model shown in a panel: one finger turns the object, two
// fingers pinch its scale; every touch is written as a new first line of `txt`. Once
// started it has the first finger drive the mouse as well, so the panel's buttons answer it.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Text;
}

class Touch : public engine::Component {
 public:
  engine::Handle<engine::Text> txt;
  float distance = 0, lastDist = 0, curDist = 0;
  int t = 0;  // 1 while a pinch is being measured
  std::array<float, 3> pos1{};  // the scale the object started with
  std::array<float, 4> pos2{};  // its rotation then

  // "txt": a reference to the text that shows the log.
  void Configure(const engine::Params& params) override;
  void Start() override;
  void Update() override;

 private:
  void AddLine(const std::string& line);
  static bool InBand(engine::Vector2 position);
};
