#pragma once
// The tap bar over a visitor that needs several taps: its fill is the share of taps still
// needed. At none left it lets go of its visitor and waits in its container to be reused.
#include "engine/handle.h"
#include "screens/hud/hud_widget.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class HudHp : public HudWidget {
 public:
  using HudWidget::Init;
  engine::Handle<engine::Image> mSlider;

  void Configure(const engine::Params& params) override;
  void Init(engine::Transform* followTrs, int curHp, int totalHp) override;
  // Redraws the bar of this anchor; a refresh for another anchor is not this bar's.
  void FlushInfo(engine::Transform* followTrs, int curHp, int totalHp);
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::GameObject> mFollowTrs;
  bool registered_ = false;
};
