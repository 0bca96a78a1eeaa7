/*
 * Runs the choice of a monk for a duty post and starts the duty. OnOpen fills the rows with the
 * free monks and presses the first; FlushInfo records the chosen id, the duty that fits post and
 * monk, and whether its items are at hand. Go and GoByVideo work from that record and both end in
 * TOBegin, the first paying the items, the second not. FlushInfo has to have found a duty before
 * either of them can begin one.
 */
#include "screens/activities/ui_duty_choose_monk_panel.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "frame/tween/anim_system.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/frame/video_offer.h"
#include "simulation/activities/duty/duty_manager.h"
#include "tables/duty_template.h"
#include "ui_paths/UIDutyChooseMonkPanel.h"

namespace {
constexpr auto kMonkContent = ui_paths::UIDutyChooseMonkPanel::Offset::MonkList::Viewport::ContentMonk;
constexpr auto kMonkRow = ui_paths::UIDutyChooseMonkPanel::Offset::CloneMonk;
constexpr auto kItemContent = ui_paths::UIDutyChooseMonkPanel::Offset::Content;
constexpr auto kItemCell = ui_paths::UIDutyChooseMonkPanel::Offset::Item;
// Indexed by towerId - 1, so post 1 reads "5115" and post 3 "5117"; the order has to follow the
// post numbers.
constexpr const char* kAttributeTexts[] = {"5115", "5116", "5117"};
}  // namespace

void UIDutyChooseMonkPanel::OnSetup() {
  CloseOnTap(ui_paths::UIDutyChooseMonkPanel::BtnMask, ui_paths::UIDutyChooseMonkPanel::Offset::BtnClose);
  if (auto* ok = Control<engine::Button>(ui_paths::UIDutyChooseMonkPanel::Offset::BtnOk)) ok->onClick.AddListener([this] { Go(); });
  if (auto* video = Control<engine::Button>(ui_paths::UIDutyChooseMonkPanel::Offset::BtnAD)) video->onClick.AddListener([this] { GoByVideo(); });
  controls::Show(gameObject(), kMonkRow, false);
  controls::Show(gameObject(), kItemCell, false);
}

void UIDutyChooseMonkPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  // A post number the manager doesn't know ends the opening here, before any row is filled.
  if (!DutyManager::instance().Post(data().towerId)) return Close();
  FlushMonkList();
  engine::GameObject* content = FindControl(kMonkContent);
  // FlushMonkList returns no count, so the first row tells the result: with no free monk, the rows
  // from index 0 on were hidden, or none was ever made.
  engine::GameObject* first = content && content->childCount() > 0 ? content->GetChild(0) : nullptr;
  if (!first || !first->activeSelf()) {
    AnimSystem::StopAnim(FindControl(ui_paths::UIDutyChooseMonkPanel::Offset), false);
    Close();
    DutyManager::instance().NoFreeMonk();
    return;
  }
  if (auto* row = first->GetComponent<ChooseMonkClone>()) row->Press();
  ReportVideoOffer(ERewardVideoType::DUTYBEGIN);
}

void UIDutyChooseMonkPanel::FlushMonkList() {
  engine::GameObject* content = FindControl(kMonkContent);
  engine::GameObject* row = FindControl(kMonkRow);
  if (!content || !row) return;
  const std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  std::vector<const MonkData*> free;
  // Index 0 is left out whatever its state, and a monk without an id counts as id "0" and is
  // skipped as well.
  for (size_t i = 1; i < monks.size(); ++i)
    if (monks[i].state == MonkData::kFree && monks[i].id.value_or("0") != "0") free.push_back(&monks[i]);
  // Posts 1, 2 and 3 become the values 2, 3 and 4 of ChooseMonkTODO, so its order is tied to the
  // post numbers.
  const auto type = static_cast<ChooseMonkTODO>(data().towerId + 1);
  const int shown = FillList(*content, *row, free, [](const MonkData* monk) { return monk->id.value_or(""); },
                             [this, type](engine::GameObject& object, const MonkData* monk) {
                               if (auto* clone = object.GetComponent<ChooseMonkClone>()) clone->Init(*monk, this, type);
                             });
  // Rows kept from a longer list are hidden: after five monks and now three, rows 3 and 4 go.
  HideRowsFrom(*content, shown);
}

void UIDutyChooseMonkPanel::ClearChildCur() {
  engine::GameObject* content = FindControl(kMonkContent);
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i)
    if (auto* row = content->GetChild(i)->GetComponent<ChooseMonkClone>()) row->ShowCur(false);
}

void UIDutyChooseMonkPanel::FlushInfo(const std::string& monkId) {
  ClearChildCur();
  chooseMonkId_ = monkId;
  const int towerId = data().towerId;
  const MonkData* monk = DutyManager::Monk(monkId);
  tempDutyConfig_ = monk ? DutyManager::DutyConfigFor(towerId, *monk) : nullptr;
  if (!tempDutyConfig_) return;
  engine::Log::Info(fmt::format("{}:{}", DutyManager::PostAttribute(towerId, *monk), tempDutyConfig_->key));

  needItemlist_ = DutyManager::GetInItems(tempDutyConfig_->key);
  // Starts true, and one cell short of its item is enough to turn it false; a duty that needs no
  // items stays true.
  isEnoughToGo_ = true;
  engine::GameObject* content = FindControl(kItemContent);
  engine::GameObject* cell = FindControl(kItemCell);
  if (content && cell) {
    const int shown = FillList(*content, *cell, needItemlist_, [](const ItemData& item) { return item.id.value_or(""); },
                               [this](engine::GameObject& object, const ItemData& item) {
                                 if (auto* clone = object.GetComponent<ItemClone>(); clone && !clone->InitNeedItem(item, this))
                                   isEnoughToGo_ = false;
                               });
    HideRowsFrom(*content, shown);
  }
  if (auto* attribute = Control<engine::Text>(ui_paths::UIDutyChooseMonkPanel::Offset::Text_Att))
    attribute->setText(Localization::Get(kAttributeTexts[towerId - 1]));
  if (auto* time = Control<engine::Text>(ui_paths::UIDutyChooseMonkPanel::Offset::Text_Time))
    time->setText(Localization::Format(Localization::Get("5110"), {std::to_string(tempDutyConfig_->needTime)}));
}

void UIDutyChooseMonkPanel::TOBegin(bool pay) {
  if (!tempDutyConfig_) return;
  // std::stoi throws on text that is no number, so it runs only for an id that belongs to a known
  // monk; otherwise 0 skips Begin and the panel just closes.
  const int monkId = DutyManager::Monk(chooseMonkId_) ? std::stoi(chooseMonkId_) : 0;
  if (monkId > 0) DutyManager::instance().Begin(data().towerId, monkId, *tempDutyConfig_, pay);
  Close();
}

void UIDutyChooseMonkPanel::Go() {
  if (!isEnoughToGo_) return UITipsPanel::Say(Localization::Get("5025"));
  // Copied first, because TOBegin closes the panel and the tracking call comes after it.
  const std::string monk = chooseMonkId_;
  const int towerId = data().towerId;
  TOBegin(true);
  FendrakeHelper::Track("duty", {2, monk, towerId});
}

// Skips the isEnoughToGo_ test, since TOBegin(false) doesn't take the items. The callback works on
// the panel it is handed, not on a captured this.
void UIDutyChooseMonkPanel::GoByVideo() {
  WatchRewardedVideo<UIDutyChooseMonkPanel>(*this, ERewardVideoType::DUTYBEGIN, [](UIDutyChooseMonkPanel& panel) {
    const std::string monk = panel.chooseMonkId_;
    const int towerId = panel.data().towerId;
    panel.TOBegin(false);
    FendrakeHelper::Track("duty", {3, monk, towerId});
  });
}
