/*
 * Takes an order for a workbench: which item, how many pieces and which monk. OnOpen fills the
 * blueprint rows and presses the first; a row's Press calls FlushInfo, which works out the needs
 * and the largest number of pieces, and ChangeSlider turns the slider's value into a number and a
 * time. Go only tests the choice and opens the monk chooser; BeginWork, called with a monk's id,
 * writes the order to the bench and takes the items. Upgrade opens the bench's level-up panel with
 * a callback that reopens this screen.
 */
#include "screens/activities/ui_studio_work_panel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/studio_kitchen_data.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/kit_colours.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/ui_choose_monk_panel.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/studio/studio_manager.h"
#include "tables/item_template.h"
#include "tables/studio_template.h"
#include "ui_paths/BlueprintClone.h"
#include "ui_paths/StudioNeedClone.h"
#include "ui_paths/UIStudioWorkPanel.h"
#include "screens/frame/controls.h"
#include "ui_paths/UIWorkbenchGrowUpPanel.h"

namespace {

constexpr auto kBlueprints = ui_paths::UIStudioWorkPanel::Offset::Blueprints::Viewport::BlueprintContent;
constexpr auto kBlueprintRow = ui_paths::UIStudioWorkPanel::Offset::BlueprintClone;
constexpr auto kNeeds = ui_paths::UIStudioWorkPanel::Offset::StudioNeedContent;
constexpr auto kNeedRow = ui_paths::UIStudioWorkPanel::Offset::StudioNeedClone;
constexpr auto kSlider = ui_paths::UIStudioWorkPanel::Offset::Amount::NumSlider;
constexpr auto kScrollbar = ui_paths::UIStudioWorkPanel::Offset::Amount::NumScrollbar;
// Upper limit of one order, and the start of the minimum taken over the needs; an item without
// needs may be made 999 times.
constexpr int kMostPieces = 999;

// Accepts only text that is a number to its last character: "12" gives 12, while "12a", an empty
// text and a number too big for int give 0.
int ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  return ec == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

WorkbenchData* UIStudioWorkPanel::m_myData() { return StudioManager::instance().Bench(data().WorkbenchId); }

void UIStudioWorkPanel::OnSetup() {
  if (auto* close = Control<engine::Button>(ui_paths::UIStudioWorkPanel::Offset::BtnClose)) close->onClick.AddListener([this] { Close(); });
  if (auto* up = Control<engine::Button>(ui_paths::UIStudioWorkPanel::Offset::BtnUp)) up->onClick.AddListener([this] { Upgrade(); });
  if (auto* go = Control<engine::Button>(ui_paths::UIStudioWorkPanel::Offset::BtnGo)) go->onClick.AddListener([this] { Go(); });
  if (auto* add = Control<engine::Button>(ui_paths::UIStudioWorkPanel::Offset::Amount::BtnAdd)) add->onClick.AddListener([this] { BtnAdd(); });
  if (auto* sub = Control<engine::Button>(ui_paths::UIStudioWorkPanel::Offset::Amount::BtnSub)) sub->onClick.AddListener([this] { BtnSub(); });
  if (auto* bar = Control<engine::Scrollbar>(kScrollbar)) bar->onValueChanged.AddListener([this](float v) { ChangeSlider(v); });
  controls::Show(gameObject(), kBlueprintRow, false);
  controls::Show(gameObject(), kNeedRow, false);
}

void UIStudioWorkPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const WorkbenchData* bench = m_myData();
  config_ = bench ? StudioTemplate::Tem(bench->lv) : nullptr;
  if (!config_) return Close();
  controls::SetText(gameObject(), ui_paths::UIStudioWorkPanel::Offset::Title::Text_Title, Localization::Get(config_->name));
  engine::GameObject* content = FindControl(kBlueprints);
  engine::GameObject* original = FindControl(kBlueprintRow);
  if (content && original) {
    const std::vector<const ItemTemplate*>& items = StudioManager::instance().StudioItemConfigs();
    int shown = 0;
    for (const ItemTemplate* item : items) {
      engine::GameObject* row = content->GetChild(shown);
      if (!row) {
        row = engine::World::Clone(*original, content);
        if (!row) break;
        row->transform().setLocalScale({1, 1, 1});
      }
      row->SetActive(true);
      if (auto* clone = row->GetComponent<BlueprintClone>()) clone->Init(*item, this);
      ++shown;
    }
    HideRowsFrom(*content, shown);
    // Pressing the first row fills the rest of the screen as a tap would; a locked row ignores it.
    if (shown > 0)
      if (auto* first = content->GetChild(0)->GetComponent<BlueprintClone>()) first->Press();
  }
  FendrakeHelper::Track("studio", {2, std::to_string(data().WorkbenchId), ""});
}

void UIStudioWorkPanel::FlushInfo(const ItemTemplate& item, bool clear) {
  if (clear)
    if (engine::GameObject* content = FindControl(kBlueprints))
      for (int i = 0; i < content->childCount(); ++i)
        if (auto* row = content->GetChild(i)->GetComponent<BlueprintClone>()) row->ShowCur(false);
  ChooseItemConfig_ = &item;
  controls::SetText(gameObject(), ui_paths::UIStudioWorkPanel::Offset::Text_des, Localization::Get(std::to_string(item.item_des)));
  controls::SetText(gameObject(), ui_paths::UIStudioWorkPanel::Offset::Text_needAtt, Localization::Format(Localization::Get("5175"), {std::to_string(item.workshopNeedAtt)}));
  monkNum_ = static_cast<int>(StudioManager::instance().GetFreeMonks_ByAttAndValue(3, item.workshopNeedAtt).size());
  controls::SetText(gameObject(), ui_paths::UIStudioWorkPanel::Offset::Text_monkNum, Localization::Format(Localization::Get("5183"), {std::to_string(monkNum_)}));

  needItemlist.clear();
  for (const std::string& entry : GameCommon::StringToList_comma(item.workshopNeedItem)) {
    // An entry counts only as a pair: "101:2" is item 101 with a count of 2 for each piece, and an
    // entry that doesn't split in two is dropped.
    const std::vector<std::string> pair = GameCommon::StringToList_colon(entry);
    if (pair.size() == 2) needItemlist.push_back({pair[0], ParseInt(pair[1])});
  }
  // Tested for one piece; the slider's limit below covers larger numbers. One need that isn't met
  // turns it false.
  isEnoughToGo_ = true;
  maxItemNumCanMake_ = kMostPieces;
  engine::GameObject* content = FindControl(kNeeds);
  engine::GameObject* original = FindControl(kNeedRow);
  if (content && original) {
    const int shown = FillList(*content, *original, needItemlist, [](const Need& need) { return need.itemId; },
                               [this](engine::GameObject& row, const Need& need) {
                                 if (auto* clone = row.GetComponent<StudioNeedClone>(); clone && !clone->Init(need.itemId, need.count, this))
                                   isEnoughToGo_ = false;
                               });
    HideRowsFrom(*content, shown);
  }
  // The scarcest item sets the limit. With 7 held at 2 a piece and 20 held at 3, the quotients are
  // 3 and 6, so 3 pieces. A count of 0 is passed over, as it would divide by zero.
  for (const Need& need : needItemlist)
    if (need.count > 0) maxItemNumCanMake_ = std::min(maxItemNumCanMake_, ItemManager::instance().GetItemNum(need.itemId) / need.count);
  // One step more than pieces, because 0 is a position too: 3 pieces give the four stops 0, 1/3,
  // 2/3 and 1.
  if (auto* bar = Control<engine::Scrollbar>(kScrollbar)) bar->setNumberOfSteps(maxItemNumCanMake_ + 1);
  // No real slider value is -1, so the next call can't be taken for a repeat; otherwise an item
  // with the same limit as the last could keep the old item's time on show.
  tempSliderValue = -1;
  ChangeSlider(maxItemNumCanMake_ > 0 ? 1.0f / static_cast<float>(maxItemNumCanMake_) : 0.0f);
}

// Rounds to the nearest piece: with a limit of 10, a value of 0.26 is 2.6 and gives 3. Cutting off
// could lose a piece when a float lands just under a whole number.
int UIStudioWorkPanel::PiecesAt(int most, float value) {
  return most > 0 ? static_cast<int>(std::lround(static_cast<double>(most) * value)) : 0;
}

float UIStudioWorkPanel::StepUp(float value, int most) {
  if (most <= 0) return 0;
  return value == -1 ? 1.0f : std::min(1.0f, value + 1.0f / static_cast<float>(most));
}

// The mirror of StepUp, except that an unset value goes to 0; with a limit of 4, 0.25 becomes 0
// and stays there.
float UIStudioWorkPanel::StepDown(float value, int most) {
  if (most <= 0 || value == -1) return 0;
  return std::max(0.0f, value - 1.0f / static_cast<float>(most));
}

// The scrollbar, both buttons and FlushInfo all come through here, so picture, number and time
// change together.
void UIStudioWorkPanel::ChangeSlider(float value) {
  if (value == tempSliderValue) return;
  tempSliderValue = value;
  if (auto* fill = Control<engine::Image>(kSlider)) fill->setFillAmount(value);
  // Without notify, since a notified change would call this method again through the listener set
  // in OnSetup.
  if (auto* bar = Control<engine::Scrollbar>(kScrollbar)) bar->SetValueWithoutNotify(value);
  itemNum_ = PiecesAt(maxItemNumCanMake_, value);
  controls::SetText(gameObject(), ui_paths::UIStudioWorkPanel::Offset::Amount::TextNum,
          Localization::Format(Localization::Get("5176"), {std::to_string(itemNum_), std::to_string(maxItemNumCanMake_)}));
  // workshopTime is minutes for one piece: 5 with 3 pieces shows 15 here and becomes 900 seconds
  // in BeginWork.
  const int minutes = ChooseItemConfig_ ? ChooseItemConfig_->workshopTime * itemNum_ : 0;
  controls::SetText(gameObject(), ui_paths::UIStudioWorkPanel::Offset::TextTime, Localization::Format(Localization::Get("5177"), {std::to_string(minutes)}));
}

void UIStudioWorkPanel::BtnAdd() { ChangeSlider(StepUp(tempSliderValue, maxItemNumCanMake_)); }

void UIStudioWorkPanel::BtnSub() { ChangeSlider(StepDown(tempSliderValue, maxItemNumCanMake_)); }

void UIStudioWorkPanel::Go() {
  if (!isEnoughToGo_) return UITipsPanel::Say(Localization::Get("5025"));
  if (itemNum_ == 0) return UITipsPanel::Say(Localization::Get("5187"));
  if (monkNum_ <= 0) return UITipsPanel::Say(Localization::Get("5184"));
  if (!ChooseItemConfig_) return;
  auto choose = std::make_shared<UIChooseMonkPanelData>();
  choose->type = ChooseMonkTODO::studio;
  choose->itemIdToDo = std::string(ChooseItemConfig_->key);
  choose->unitId = data().WorkbenchId;
  choose->tempValue = ChooseItemConfig_->workshopNeedAtt;
  PanelManager::instance().Open<UIChooseMonkPanel>(PanelLayer::Common, std::move(choose), true);
  FendrakeHelper::Track("studio", {3, std::to_string(data().WorkbenchId), ""});
}

void UIStudioWorkPanel::BeginWork(int monkId) {
  WorkbenchData* bench = m_myData();
  MonkData* monk = DutyManager::Monk(monkId);
  // All tests come before the first change, so a refused call leaves bench, monk and items
  // untouched.
  if (!bench || !monk || !ChooseItemConfig_ || itemNum_ <= 0) return;
  bench->outputItemId = std::string(ChooseItemConfig_->key);
  bench->monkId = monkId;
  bench->outputNum = itemNum_;
  bench->curCountdown = static_cast<float>(itemNum_ * ChooseItemConfig_->workshopTime * 60);
  bench->isDoing = true;
  // A busy monk drops out of the duty screen's list, which takes only kFree.
  monk->state = MonkData::kBusy;
  // The needs are counted for one piece: 2 a piece and 3 pieces use up 6.
  for (const Need& need : needItemlist)
    ItemManager::instance().UseItem(need.itemId, need.count * itemNum_, true, UseItemSourceType::studio);
  // Comes after the bench is filled and the items are used, so the refresh and the two events find
  // the new order in place.
  StudioManager::instance().FlushWorkbench();
  EventMgr::Notify(EventUtil::onFlushWorkbenchHud);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
  const int benchId = data().WorkbenchId;
  Close();
  FendrakeHelper::Track("studio", {4, std::to_string(benchId), std::to_string(monkId)});
}

void UIStudioWorkPanel::Upgrade() {
  const WorkbenchData* bench = m_myData();
  if (!bench) return;
  if (bench->lv >= static_cast<int>(StudioTemplate::Dic().size())) return UITipsPanel::Say(Localization::Get("5180"));
  auto grow = std::make_shared<UIWorkbenchGrowUpPanelData>();
  grow->workbenchId = data().WorkbenchId;
  grow->Callback = [] { PanelManager::instance().Reopen<UIStudioWorkPanel>(); };
  PanelManager::instance().Open<UIWorkbenchGrowUpPanel>(PanelLayer::Common, std::move(grow), true);
}

void BlueprintClone::Init(const ItemTemplate& config, UIStudioWorkPanel* panel) {
  config_ = &config;
  panel_ = panel;
  const WorkbenchData* bench = panel->m_myData();
  // A missing bench locks the row; otherwise the bench's level has to reach workshopNeedLv, equal
  // being enough.
  isUnlock_ = bench && bench->lv >= config.workshopNeedLv;
  controls::SetIcon(gameObject(), ui_paths::BlueprintClone::Icon, config.icon);
  if (engine::GameObject* mask = controls::Find(gameObject(), ui_paths::BlueprintClone::BgMask)) mask->SetActive(!isUnlock_);
  if (engine::Text* name = controls::Get<engine::Text>(gameObject(), ui_paths::BlueprintClone::Text_Name)) name->setText(Localization::Get(std::to_string(config.item_name)));
  if (engine::Text* time = controls::Get<engine::Text>(gameObject(), ui_paths::BlueprintClone::Text_Time))
    time->setText(isUnlock_ ? Localization::Format(Localization::Get("5130"), {std::to_string(config.workshopTime)})
                            : Localization::Get("5131"));
  // A reused row may still carry its mark from the last opening; OnOpen presses the first row only
  // after the whole list is filled.
  ShowCur(false);
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { Press(); });
  }
}

void BlueprintClone::Press() {
  if (!isUnlock_ || !panel_ || !config_) return;
  // FlushInfo clears the marks of all rows, this one included, so the mark has to be set after it.
  panel_->FlushInfo(*config_, true);
  ShowCur(true);
}

void BlueprintClone::ShowCur(bool shown) {
  if (engine::GameObject* cur = controls::Find(gameObject(), ui_paths::BlueprintClone::Cur)) cur->SetActive(shown);
}

// Returns whether the items held cover one piece. With 3 held and 5 needed the text is "3/5" in
// kSignal and the result false; an item without a table row gives false as well, whatever is held.
bool StudioNeedClone::Init(const std::string& itemId, int count, UIStudioWorkPanel*) {
  const int held = ItemManager::instance().GetItemNum(itemId);
  if (engine::Text* num = controls::Get<engine::Text>(gameObject(), ui_paths::StudioNeedClone::Text_Num)) {
    num->setText(Localization::Format("{0}/{1}", {std::to_string(held), std::to_string(count)}));
    num->setColor(held >= count ? kit_colours::kInk : kit_colours::kSignal);
  }
  const ItemTemplate* row = ItemTemplate::Tem(itemId);
  if (!row) return false;
  controls::SetIcon(gameObject(), ui_paths::StudioNeedClone::Icon, row->icon);
  return held >= count;
}

std::optional<LevelUpPanelBase::Price> UIWorkbenchGrowUpPanel::NextPrice() {
  const WorkbenchData* bench = StudioManager::instance().Bench(data().workbenchId);
  const StudioTemplate* row = bench ? StudioTemplate::Tem(bench->lv) : nullptr;
  if (!row) return std::nullopt;
  return Price{row->needMoney, row->needStar};
}

std::string UIWorkbenchGrowUpPanel::Description(const Price& price) const {
  return Localization::Format(Localization::Get("5186"), {std::to_string(price.money)});
}

// Raises the bench itself, one level a call; the top level is tested in Upgrade.
bool UIWorkbenchGrowUpPanel::RaiseLevel() {
  WorkbenchData* bench = StudioManager::instance().Bench(data().workbenchId);
  if (!bench) return false;
  ++bench->lv;
  return true;
}

void UIWorkbenchGrowUpPanel::Announce() {
  FendrakeHelper::Track("studio", {9, std::to_string(data().workbenchId), ""});
  UITipsPanel::Say(Localization::Get("5182"));
  // The event carries the studio's room id, as the farm's level-up sends the farm's.
  EventMgr::Notify(EventUtil::onEquipmentsChange, StudioManager::RoomId);
}

const LevelUpPanelBase::Controls& UIWorkbenchGrowUpPanel::Paths() const {
  namespace paths = ui_paths::UIWorkbenchGrowUpPanel;
  static constexpr Controls controls{paths::BtnMask, paths::Offset::BtnClose, paths::Offset::BtnOk, paths::Offset::Text_Des,
                                     paths::Offset::Need::Plate::Text_NeedStar};
  return controls;
}
