/*
 * Runs the choice from the list to the confirm. OnOpen builds the rows and presses the first, so a
 * monk is chosen before the player taps. A press comes back through FlushInfo, which stores the id
 * and updates the details; Confirm later reads that id and starts the farm work, asks the studio
 * panel to begin, or notifies listeners for the miner.
 */
#include "screens/monks/ui_choose_monk_panel.h"

#include <charconv>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/panel_manager.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/farm/farm_manager.h"
#include "simulation/activities/studio/studio_manager.h"
#include "screens/activities/ui_studio_work_panel.h"
#include "tables/item_template.h"
#include "ui_paths/UIChooseMonkPanel.h"

namespace {
constexpr auto kContent = ui_paths::UIChooseMonkPanel::Offset::Scroll_View::Viewport::Content;
constexpr auto kRow = ui_paths::UIChooseMonkPanel::Offset::Clone;
constexpr auto kTips = ui_paths::UIChooseMonkPanel::Offset::Text_tips;
constexpr auto kIcon = ui_paths::UIChooseMonkPanel::Offset::Info::ItemIcon;
constexpr auto kAdd = ui_paths::UIChooseMonkPanel::Offset::Info::Text_Add;
constexpr auto kDesNoIcon = ui_paths::UIChooseMonkPanel::Offset::Info::Text_DesNoIcon;

// Accepts the id only if the whole text is a number, and does not throw: "12" gives 12, while "",
// "12a" and a number too large for int give 0, which Confirm takes as no choice.
int ParseId(const std::string& id) {
  int number = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
  return ec == std::errc() && end == id.data() + id.size() ? number : 0;
}
}  // namespace

// The bonus is what the mean of the two values, rounded down, adds to the base yield. With att1 14
// and output 9 it is 23 / 2 - 9 = 2; with att1 4 it would be 6 - 9 = -3, so 0 is returned.
int UIChooseMonkPanel::FarmBonus(int att1, int output) {
  const int bonus = (att1 + output) / 2 - output;
  return bonus < 0 ? 0 : bonus;
}

void UIChooseMonkPanel::OnSetup() {
  CloseOnTap(ui_paths::UIChooseMonkPanel::BtnMask, ui_paths::UIChooseMonkPanel::Offset::BtnClose);
  if (auto* ok = Control<engine::Button>(ui_paths::UIChooseMonkPanel::Offset::BtnOK)) ok->onClick.AddListener([this] { Confirm(); });
  // This object is the pattern for the rows and must not show as an entry itself.
  if (engine::GameObject* row = FindControl(kRow)) row->SetActive(false);
}

void UIChooseMonkPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  // Without a free monk no row is pressed below, so an id left from the last opening would
  // otherwise still reach Confirm.
  chooseMonkId_.clear();
  FlushList();
  // Rows of an earlier, longer list can remain as hidden children, so the child count alone does
  // not show that there is a monk to press.
  if (engine::GameObject* content = FindControl(kContent); content && content->childCount() > 0)
    if (engine::GameObject* first = content->GetChild(0); first->activeSelf())
      if (auto* row = first->GetComponent<ChooseMonkClone>()) row->Press();
  if (engine::GameObject* tips = FindControl(kTips)) tips->SetActive(data().type == ChooseMonkTODO::farm);
}

void UIChooseMonkPanel::FlushList() {
  engine::GameObject* content = FindControl(kContent);
  engine::GameObject* row = FindControl(kRow);
  if (!content || !row) return;
  const UIChooseMonkPanelData& asked = data();
  // This is a copy of the monks in both cases, so the loop below can move them out without
  // emptying the save. For the studio, tempValue is the value asked of attribute 3.
  std::vector<MonkData> candidates = asked.type == ChooseMonkTODO::studio
                                         ? StudioManager::instance().GetFreeMonks_ByAttAndValue(3, asked.tempValue)
                                         : UserDataManager::instance().MonkDatas();
  std::vector<MonkData> kept;
  // A monk without an id, or with the id "0", is not offered even when his state is free.
  for (MonkData& monk : candidates)
    if (monk.state == MonkData::kFree && monk.id.value_or("0") != "0") kept.push_back(std::move(monk));
  const int shown = FillList(*content, *row, kept, [](const MonkData& monk) { return monk.id.value_or(""); },
                             [this](engine::GameObject& object, const MonkData& monk) {
                               if (auto* clone = object.GetComponent<ChooseMonkClone>()) clone->Init(monk, this, data().type);
                             });
  HideRowsFrom(*content, shown);
}

void UIChooseMonkPanel::ClearChildCur() {
  engine::GameObject* content = FindControl(kContent);
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i)
    if (auto* row = content->GetChild(i)->GetComponent<ChooseMonkClone>()) row->ShowCur(false);
}

void UIChooseMonkPanel::FlushInfo(const std::string& monkId) {
  ClearChildCur();
  // Stored before the early return below, so the choice stands even if there are no details to
  // show for it.
  chooseMonkId_ = monkId;
  const UIChooseMonkPanelData& asked = data();
  engine::GameObject* icon = FindControl(kIcon);
  engine::GameObject* add = FindControl(kAdd);
  engine::GameObject* desNoIcon = FindControl(kDesNoIcon);
  if (asked.type == ChooseMonkTODO::farm) {
    const MonkData* monk = DutyManager::Monk(monkId);
    if (!monk) return;
    if (const ItemTemplate* crop = ItemTemplate::Tem(asked.itemIdToDo); crop && icon)
      if (auto* image = icon->GetComponent<engine::Image>()) {
        image->setSprite(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Icon, crop->icon));
        // The size comes from the sprite, so the sprite has to be set first.
        image->SetNativeSize();
      }
    if (add)
      if (auto* text = add->GetComponent<engine::Text>())
        text->setText(Localization::Format(Localization::Get("5126"), {std::to_string(FarmBonus(monk->att1, asked.tempValue))}));
    if (icon) icon->SetActive(true);
    if (add) add->SetActive(true);
    if (desNoIcon) desNoIcon->SetActive(false);
  } else if (asked.type == ChooseMonkTODO::studio) {
    if (desNoIcon)
      if (auto* text = desNoIcon->GetComponent<engine::Text>())
        text->setText(Localization::Format(Localization::Get("5175"), {std::to_string(asked.tempValue)}));
    // Both branches set all three objects, because the panel may have been used for the other type
    // before.
    if (icon) icon->SetActive(false);
    if (add) add->SetActive(false);
    if (desNoIcon) desNoIcon->SetActive(true);
  }
}

void UIChooseMonkPanel::Confirm() {
  // Close runs before the work starts, so the request is copied and the id parsed first; nothing
  // after it reads the panel's own data.
  const UIChooseMonkPanelData asked = data();
  const int monkId = ParseId(chooseMonkId_);
  Close();
  if (monkId <= 0) return;
  switch (asked.type) {
    case ChooseMonkTODO::farm: FarmManager::instance().BeginFarm(asked.unitId, monkId, asked.itemIdToDo); break;
    case ChooseMonkTODO::studio:
      // The studio's work is begun by its own panel; if the manager has none, the choice has no
      // effect.
      if (auto* work = PanelManager::instance().Get<UIStudioWorkPanel>()) work->BeginWork(monkId);
      break;
    case ChooseMonkTODO::miner: EventMgr::Notify(EventUtil::onChooseMonkSuc, static_cast<int>(ChooseMonkTODO::miner), monkId); break;
    default: break;
  }
}
