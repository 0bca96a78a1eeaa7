#pragma once
// The rescue over room 12's notice board: the time left while a rescue runs and the claim
// button once it has ended, shown only in room 12's view.
#include "engine/handle.h"
#include "screens/hud/hud_widget.h"

namespace engine {
class GameObject;
}

class HudRoom12Save : public HudWidget {
 public:
  using HudWidget::Init;
  static constexpr int kRoom = 12;

  void Configure(const engine::Params& params) override;
  void Init(engine::Transform* trs, int id) override;
  void Update() override;

  engine::Vector3 offset_{};

 private:
  engine::Handle<engine::GameObject> followTrs_;
};
