/*
 * Binds a reusable bar to one visitor at a time. Init stores the visitor's handle and draws
 * through FlushInfo, the same method the refresh event calls, while LateUpdate keeps the bar over
 * the visitor.
 */
#include "screens/hud/hud_hp.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/image.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "screens/hud/hud_anchor.h"

void HudHp::Configure(const engine::Params& params) { params.reference("mSlider", mSlider); }

void HudHp::Init(engine::Transform* followTrs, int curHp, int totalHp) {
  mFollowTrs = followTrs ? followTrs->gameObject().handle() : engine::Handle<engine::GameObject>{};
  // The handle must be set first, since FlushInfo ignores an anchor that does not match it.
  FlushInfo(followTrs, curHp, totalHp);
  // A reused bar keeps the one registration of its first use.
  if (!registered_) EventMgr::Register(EventUtil::onFlushHudHP, this, &HudHp::FlushInfo);
  registered_ = true;
}

void HudHp::OnDestroy() {
  if (registered_) EventMgr::Unregister(EventUtil::onFlushHudHP, this, &HudHp::FlushInfo);
}

void HudHp::FlushInfo(engine::Transform* followTrs, int curHp, int totalHp) {
  const engine::GameObject* own = mFollowTrs.get();
  if (!followTrs || !own || &own->transform() != followTrs) return;
  // The cast keeps the fraction: 3 taps left of 4 fill 0.75, where whole numbers would give 0.
  if (engine::Image* fill = mSlider.get()) fill->setFillAmount(totalHp > 0 ? static_cast<float>(curHp) / totalHp : 0);
  gameObject().SetActive(curHp > 0);
  // With the handle empty, later refreshes are ignored until Init binds the bar again.
  if (curHp <= 0) mFollowTrs = {};
}

void HudHp::LateUpdate() {
  if (const engine::GameObject* anchor = mFollowTrs.get())
    transform().setPosition(HudAnchor::InterfacePoint(anchor->transform(), engine::Camera::MainCamera()));
}
