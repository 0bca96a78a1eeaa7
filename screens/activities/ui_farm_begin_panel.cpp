/*
 * Sows a field and raises its level. The sowing screen shows the field's yield and fills one row
 * per crop; a row's Press checks the lock and the free monks, then hands crop, field and yield to
 * the monk chooser. GrowUp leads to the level-up panel, which supplies the price, the text and the
 * level step, and is given a callback that reopens the sowing screen so it shows the new level.
 * Both panels keep the field's number and look the field up again at each use.
 */
#include "screens/activities/ui_farm_begin_panel.h"

#include <memory>

#include "engine/world.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/activity_data.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/ui_choose_monk_panel.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/farm/farm_manager.h"
#include "tables/farm_template.h"
#include "tables/item_template.h"
#include "ui_paths/FarmBeginClone.h"
#include "ui_paths/UIFarmBeginPanel.h"
#include "screens/frame/controls.h"
#include "ui_paths/UIFarmGrowUpPanel.h"

namespace {

constexpr auto kContent = ui_paths::UIFarmBeginPanel::Offset::Scroll_View::Viewport::Content;
constexpr auto kRow = ui_paths::UIFarmBeginPanel::Offset::Item;

}  // namespace

// Level 0 stands for a field that isn't found, so callers need no null test.
int UIFarmBeginPanel::FieldLevel() {
  const FarmFieldData* field = FarmManager::instance().Field(data().farmId);
  return field ? field->lv : 0;
}

int UIFarmBeginPanel::FieldOutput() {
  const FarmTemplate* row = FarmTemplate::Tem(FieldLevel());
  return row ? row->output : 0;
}

void UIFarmBeginPanel::OnSetup() {
  CloseOnTap(ui_paths::UIFarmBeginPanel::BtnMask, ui_paths::UIFarmBeginPanel::Offset::BtnClose);
  if (auto* grow = Control<engine::Button>(ui_paths::UIFarmBeginPanel::Offset::BtnGrowup)) grow->onClick.AddListener([this] { GrowUp(); });
  if (engine::GameObject* row = FindControl(kRow)) row->SetActive(false);
}

void UIFarmBeginPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  if (!FarmManager::instance().Field(data().farmId)) return Close();
  if (const FarmTemplate* level = FarmTemplate::Tem(FieldLevel())) {
    controls::SetText(gameObject(), ui_paths::UIFarmBeginPanel::Offset::Text_Name, Localization::Get(level->name));
    controls::SetText(gameObject(), ui_paths::UIFarmBeginPanel::Offset::Text_NumTip, Localization::Format(Localization::Get("5122"), {std::to_string(level->output)}));
  }
  controls::SetText(gameObject(), ui_paths::UIFarmBeginPanel::Offset::Text_MonkNum,
          Localization::Format(Localization::Get("5124"), {std::to_string(DutyManager::instance().GetFreeMonkNum(0))}));
  engine::GameObject* content = FindControl(kContent);
  engine::GameObject* original = FindControl(kRow);
  if (content && original) {
    const std::vector<const ItemTemplate*>& crops = FarmManager::instance().FarmItemConfigs();
    for (size_t i = 0; i < crops.size(); ++i) {
      // A null child means there are fewer rows than crops: with three rows from before and five
      // crops, rows 0 to 2 are reused and 3 and 4 are cloned.
      engine::GameObject* row = content->GetChild(static_cast<int>(i));
      if (!row) {
        row = engine::World::Clone(*original, content);
        if (!row) break;
        row->transform().setLocalScale({1, 1, 1});
      }
      // Needed for fresh clones too, since their original was switched off in OnSetup.
      row->SetActive(true);
      if (auto* clone = row->GetComponent<FarmBeginClone>()) clone->Init(*crops[i], this);
    }
  }
  // Set both ways, so a hand shown for a task disappears when the screen opens without one.
  if (engine::GameObject* hand = FindControl(ui_paths::UIFarmBeginPanel::Offset::shouzhi)) hand->SetActive(data().IsFromTask);
}

void UIFarmBeginPanel::GrowUp() {
  const FarmFieldData* field = FarmManager::instance().Field(data().farmId);
  if (!field) return;
  // The number of table rows is the top level: with five rows, level 4 may still rise and level 5
  // gets the message.
  if (field->lv >= static_cast<int>(FarmTemplate::Dic().size())) return UITipsPanel::Say(Localization::Get("5017"));
  auto grow = std::make_shared<UIFarmGrowUpPanelData>();
  grow->farmFiledId = field->id;
  grow->Callback = [] { PanelManager::instance().Reopen<UIFarmBeginPanel>(); };
  PanelManager::instance().Open<UIFarmGrowUpPanel>(PanelLayer::Common, std::move(grow), true);
}

void FarmBeginClone::Init(const ItemTemplate& config, UIFarmBeginPanel* panel) {
  // Only the address is kept, so the table row has to outlive this list row.
  config_ = &config;
  panel_ = panel;
  // A crop with needFarmLv 3 is locked on a level 2 field and opens at exactly level 3.
  isUnlock = panel->FieldLevel() >= config.needFarmLv;
  if (engine::GameObject* icon = controls::Find(gameObject(), ui_paths::FarmBeginClone::Icon))
    if (auto* image = icon->GetComponent<engine::Image>()) {
      image->setSprite(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Icon, config.icon));
      image->SetNativeSize();
    }
  controls::SetText(gameObject(), ui_paths::FarmBeginClone::Text_Name, Localization::Get(std::to_string(config.item_name)));
  controls::SetText(gameObject(), ui_paths::FarmBeginClone::Text_Time,
               isUnlock ? Localization::Format(Localization::Get("5130"), {std::to_string(config.farmTime)})
                        : Localization::Get("5131"));
  controls::SetText(gameObject(), ui_paths::FarmBeginClone::NumBg::Text_Num, std::to_string(panel->FieldOutput()));
  if (engine::GameObject* mask = controls::Find(gameObject(), ui_paths::FarmBeginClone::BgMask)) mask->SetActive(!isUnlock);
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    // Init runs again on a reused row at each opening; without this, one tap would call Press once
    // for every opening so far.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { Press(); });
  }
}

void FarmBeginClone::Press() {
  if (!config_ || !panel_) return;
  // The lock is tested before the monks, so a locked crop gets its own message even when no monk
  // is free.
  if (!isUnlock) return UITipsPanel::Say(Localization::Get("5127"));
  DutyManager& duty = DutyManager::instance();
  if (duty.GetFreeMonkNum(0) <= 0) return duty.NoFreeMonk();
  const int field = panel_->data().farmId;
  auto choose = std::make_shared<UIChooseMonkPanelData>();
  choose->type = ChooseMonkTODO::farm;
  choose->itemIdToDo = std::string(config_->key);
  choose->unitId = field;
  // For farm work this carries the field's yield; the studio puts a needed attribute in the same
  // member.
  choose->tempValue = panel_->FieldOutput();
  const int level = panel_->FieldLevel();
  const std::string crop(config_->key);
  PanelManager::instance().Open<UIChooseMonkPanel>(PanelLayer::Common, std::move(choose), true);
  FendrakeHelper::Track("farmland", {3, field, level, "", crop});
}

std::optional<LevelUpPanelBase::Price> UIFarmGrowUpPanel::NextPrice() {
  const FarmFieldData* field = FarmManager::instance().Field(data().farmFiledId);
  const FarmTemplate* row = field ? FarmTemplate::Tem(field->lv) : nullptr;
  if (!row) return std::nullopt;
  // The row of the current level holds the price of leaving it: a field at level 2 pays what row 2
  // says.
  return Price{row->needMoney, row->needStar};
}

std::string UIFarmGrowUpPanel::Description(const Price& price) const {
  return Localization::Format(Localization::Get("5009"), {std::to_string(price.money)});
}

// Changes the manager's field in place. The top level isn't tested here but in GrowUp, before this
// panel opens.
bool UIFarmGrowUpPanel::RaiseLevel() {
  FarmFieldData* field = FarmManager::instance().Field(data().farmFiledId);
  if (!field) return false;
  ++field->lv;
  return true;
}

// The level sent is the one the field has at this call, and the event names the farm by its room
// id.
void UIFarmGrowUpPanel::Announce() {
  const FarmFieldData* field = FarmManager::instance().Field(data().farmFiledId);
  if (field) FendrakeHelper::Track("farmland", {7, field->id, field->lv, "", ""});
  UITipsPanel::Say(Localization::Get("5132"));
  EventMgr::Notify(EventUtil::onEquipmentsChange, FarmManager::RoomId);
}

const LevelUpPanelBase::Controls& UIFarmGrowUpPanel::Paths() const {
  namespace paths = ui_paths::UIFarmGrowUpPanel;
  // Static, because a reference to it is returned and has to stay valid after the call.
  static constexpr Controls controls{paths::BtnMask, paths::Offset::BtnClose, paths::Offset::BtnOk, paths::Offset::Text_Des,
                                     paths::Offset::Need::Plate::Text_NeedStar};
  return controls;
}
