/*
 * Plays one collected amount and readies the widget for its next use. Init starts the growing and
 * rising tweens along with a timer of the same length, whose callback stops the tweens, switches
 * the object off and undoes what the showing changed.
 */
#include "screens/hud/hud_number.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "frame/timing/timer.h"
#include "frame/tween/anim_system.h"
#include "screens/hud/hud_anchor.h"

void HudNumber::Init(engine::Transform* followTrs, engine::Vector3 offset) {
  engine::GameObject* self = &gameObject();
  const engine::Vector3 grown{kGrownScale, kGrownScale, kGrownScale};
  AnimSystem::Scale(self, std::nullopt, grown, time_);
  AnimSystem::Move(self, std::nullopt, transform().localPosition() + engine::Vector3{0, kRise, 0}, 0, time_);
  // The callback holds a handle instead of the widget itself, because the object may be gone when
  // the time is up.
  Timer::DelayCallBack(time_, [done = self->handle()](const TimerArgs&) {
    engine::GameObject* number = done.get();
    if (!number) return;
    // The tweens end in this same frame; stopped first, so that none writes after the reset.
    AnimSystem::StopAnim(number, false);
    number->SetActive(false);
    // Without this a reused number would start at 1.2, already fully grown.
    number->transform().setLocalScale(engine::Vector3::One());
    if (auto* text = number->GetComponentInChildren<engine::Text>(true)) {
      engine::Color colour = text->color();
      // Only the alpha is restored; the text keeps its own colour.
      colour.a = 1;
      text->setColor(colour);
    }
  });
  if (followTrs)
    transform().setPosition(HudAnchor::InterfacePoint(*followTrs, engine::Camera::MainCamera(), offset));
}
