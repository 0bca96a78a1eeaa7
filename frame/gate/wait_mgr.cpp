/*
 * Subscribes on start, loads the game scene from the callback, and unsubscribes on destruction.
 */
#include "frame/gate/wait_mgr.h"

#include "engine/world.h"
#include "platform/bridge/qz_native.h"
#include "tables/asset_names.h"

void WaitMgr::Start() {
  const auto self = handle<WaitMgr>();
  gdprHandler_ = QZNative::Instance().OnShowGDPRDialog.Add([self] {
    if (WaitMgr* mgr = self.get()) mgr->TurnToScene();
  });
}

void WaitMgr::OnDestroy() {
  // Zero means Start never subscribed, so there is nothing to remove.
  if (gdprHandler_ != 0) QZNative::Instance().OnShowGDPRDialog.Remove(gdprHandler_);
}

void WaitMgr::TurnToScene() { engine::World::LoadScene(asset_names::kGameScene); }
