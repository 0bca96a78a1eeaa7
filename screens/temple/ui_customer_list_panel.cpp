/*
 * Fills the visitor book with one row per listed kind and decides what a tap on a row does.
 * FlushList gathers the kinds from the table and has CustomerClone::Init draw each row from the
 * current unlock state and gift flags. It runs on opening and again when the detail panel has paid
 * a gift, so that the red dots follow the save record.
 */
#include "screens/temple/ui_customer_list_panel.h"

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/temple/ui_customer_info_panel.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/map/global_manager.h"
#include "tables/fluid_template.h"
#include "ui_paths/UICustomerListPanel.h"

namespace {

constexpr auto kContent = ui_paths::UICustomerListPanel::Offset::Scroll_View::Viewport::Content;
constexpr auto kRow = ui_paths::UICustomerListPanel::Offset::CustomerClone;

}  // namespace

// Searches the saved records for the kind and stops at the first reached gift not yet taken. A
// kind without a record has nothing waiting. Gift i belongs to level i + 1, so at level 2 with the
// flags true, false the second gift makes the answer true.
bool CustomerClone::HasGiftWaiting(const std::string& kind) {
  for (const CustomerTaskData& record : TaskManager::instance().CustomerTaskDatas()) {
    if (record.id != kind) continue;
    const std::vector<bool> taken = record.gotRewardInfos.value_or(std::vector<bool>{});
    const int reached = std::min(TaskManager::LevelIndex(record.lv), static_cast<int>(taken.size()));
    for (int i = 0; i < reached; ++i)
      if (!taken[static_cast<size_t>(i)]) return true;
  }
  return false;
}

void CustomerClone::Init(const FluidTemplate& kind, UICustomerListPanel* /*panel*/) {
  const std::string key(kind.key);
  // Read once per fill and copied into the tap handler below, so a row keeps the unlock state it
  // was drawn with until the list is filled again.
  const bool unlocked = GlobalManager::instance().IsUnLock_Customer(key);
  engine::GameObject& self = gameObject();
  if (engine::GameObject* name = self.Find("Text_Name"))
    if (auto* text = name->GetComponent<engine::Text>()) text->setText(Localization::Get(std::to_string(kind.name)));
  if (engine::GameObject* icon = self.Find("Icon"))
    if (auto* image = icon->GetComponent<engine::Image>()) {
      image->setSprite(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Icon, kind.spriteHeadName));
      // The size is taken from the sprite, so this has to come after the sprite is set.
      image->SetNativeSize();
    }
  if (engine::GameObject* cover = self.Find("NotGot")) cover->SetActive(!unlocked);
  if (engine::GameObject* red = self.Find("red")) red->SetActive(HasGiftWaiting(key));
  engine::GameObject* click = self.Find("BtnClick");
  auto* button = click ? click->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  // The list is filled more than once; clearing first keeps a row that is set up again from
  // answering one tap twice.
  button->onClick.RemoveAllListeners();
  // The handler keeps a pointer to the table row rather than a copy, so the row must outlive the
  // list entry.
  const FluidTemplate* row = &kind;
  button->onClick.AddListener([row, unlocked] {
    // A locked kind only reports the stars it needs; its detail panel does not open.
    if (!unlocked) {
      UITipsPanel::Say(Localization::Format(Localization::Get("5100"), {std::to_string(row->needStar)}));
      return;
    }
    auto detail = std::make_shared<UICustomerInfoPanelData>();
    detail->myConfig = row;
    PanelManager::instance().Open<UICustomerInfoPanel>(PanelLayer::Common, std::move(detail), false);
  });
}

void UICustomerListPanel::OnSetup() {
  if (auto* close = Control<engine::Button>(ui_paths::UICustomerListPanel::Offset::BtnClose)) close->onClick.AddListener([this] { Close(); });
}

void UICustomerListPanel::OnOpen(const std::shared_ptr<PanelData>&) { FlushList(); }

// Safe to call repeatedly: it rebuilds the shown rows from the table and the save. It does nothing
// if the layout lacks the content holder or the row template.
void UICustomerListPanel::FlushList() {
  engine::GameObject* content = FindControl(kContent);
  engine::GameObject* row = FindControl(kRow);
  if (!content || !row) return;
  std::vector<const FluidTemplate*> kinds;
  // Kinds without a UI sprite name are left out of the book.
  for (const FluidTemplate* kind : FluidTemplate::Dic())
    if (!kind->spriteUIName.empty()) kinds.push_back(kind);
  const int shown = FillList(*content, *row, kinds, [](const FluidTemplate* kind) { return std::string(kind->key); },
                             [this](engine::GameObject& object, const FluidTemplate* kind) {
                               // The object's name carries the kind's key, so a row can be told
                               // apart in the object tree.
                               object.setName("customer_" + std::string(kind->key));
                               if (auto* clone = object.GetComponent<CustomerClone>()) clone->Init(*kind, this);
                             });
  // Rows beyond the ones just filled are hidden, so none from a longer fill stays visible.
  HideRowsFrom(*content, shown);
}
