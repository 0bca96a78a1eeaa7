/*
 * Offers extra invitations for a video. The amount is read from the globals at each opening, and
 * once the video pays out it is added to the saved count, cut at the cap, before the popup
 * announces the change and closes.
 */
#include "screens/frame/offers/ui_add_out_num_panel.h"

#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"

void UIAddOutNumPanel::OnSetup() {
  Bind("Offset/BtnClose", [this] { Close(); });
  Bind("BtnMask", [this] { Close(); });
  Bind("Offset/BtnAD", [this] { WatchVideo([this] { Grant(); }); });
}

void UIAddOutNumPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  addNum = Global("marketing_ad_count");
  ShowOffer(FloatText(addNum));
}

void UIAddOutNumPanel::Grant() {
  UserDataManager& save = UserDataManager::instance();
  const int cap = static_cast<int>(Global("marketing_allCount"));
  int held = save.CurMarketingCount() + static_cast<int>(addNum);
  // With a cap of 10, a player holding 8 who earns 5 ends with 10, not 13.
  if (held > cap) held = cap;
  save.SetCurMarketingCount(held);
  EventMgr::Notify(EventUtil::onCoinChanged);
  Close();
}
