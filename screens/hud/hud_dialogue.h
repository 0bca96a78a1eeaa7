#pragma once
// A visitor's speech bubble: it shows a line over the visitor for a while, following it as
// it walks, then switches itself off and waits in its container to be used again. Near the
// screen's right side it opens to the left of its tail, so that the whole line stays in view.
#include <string>

#include "engine/handle.h"
#include "screens/hud/hud_widget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class HudDialogue : public HudWidget {
 public:
  engine::Handle<engine::Text> contentText;
  // The second background, laid over the first for a line with a speaker's part.
  engine::Handle<engine::GameObject> BG2;
  float allTime_ = 0;
  float curTime_ = 0;

  void Configure(const engine::Params& params) override;
  void Begin(engine::Transform* followTrs, const std::string& stringContent, bool isShowSpecialBg,
             float time) override;
  // After every other object's frame work, so the bubble stands where its visitor ended up.
  void LateUpdate() override;

 private:
  void StandOver(const engine::Transform& anchor);

  engine::Handle<engine::GameObject> follow_;
};
