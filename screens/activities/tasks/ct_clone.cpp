/*
 * Fills one visitor task row from the customer's table row and the player's bag. Init takes the
 * item needed at the given level, compares it with what the bag holds, and lets that one result
 * choose which of two buttons is visible. Both buttons lead to the same hand-in panel for this
 * customer.
 */
#include "screens/activities/tasks/ct_clone.h"

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel_manager.h"
#include "screens/temple/ui_customer_task_panel_data.h"
#include "simulation/activities/tasks/task_cells.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tables/fluid_template.h"

namespace {

void OpenHandIn(const std::string& kind) {
  auto data = std::make_shared<UICustomerTaskPanelData>();
  data->CustomerId = kind;
  data->Type = UICustomerTaskPanelData::kHandIn;
  PanelManager::instance().Open("UICustomerTaskPanel", PanelLayer::Common, std::move(data), false);
}

}  // namespace

void CTClone::Init(const std::string& customerId, int lv, Panel* panel) {
  customerId_ = customerId;
  // The id is stored before these two checks, so CustomerId() answers even for a row that is left
  // undrawn because the customer is at its maximum or has no table row.
  if (TaskManager::instance().IsMax_CT(customerId)) return;
  const FluidTemplate* row = FluidTemplate::Tem(customerId);
  if (!row) return;
  engine::GameObject& self = gameObject();
  if (engine::GameObject* name = self.Find("Name"))
    if (auto* text = name->GetComponent<engine::Text>())
      text->setText(Localization::Format(Localization::Get("5195"), {Localization::Get(std::to_string(row->name))}));
  if (engine::GameObject* icon = self.Find("Icon"))
    if (auto* image = icon->GetComponent<engine::Image>()) {
      image->setSprite(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Icon, row->spriteHeadName));
      image->SetNativeSize();
    }
  // The cell holds comma-separated entries, one of which is picked by level, and that entry is an
  // item stack split at a colon. If either step fails, needed has no id: no item cell is drawn and
  // enough stays false.
  const auto need = task_cells::Entry(row->taskNeed, ',', TaskManager::LevelIndex(lv));
  const ItemData needed = need ? task_cells::ItemStack(*need, ':').value_or(ItemData()) : ItemData();
  bool enough = false;
  engine::GameObject* holder = self.Find("ContentGet");
  engine::GameObject* cellTemplate = self.Find("ItemGet");
  if (holder && cellTemplate && needed.id) {
    FillList(*holder, *cellTemplate, std::vector<ItemData>{needed}, [](const ItemData& item) { return item.id.value_or(""); },
             [panel](engine::GameObject& cell, const ItemData& item) {
               if (auto* shown = cell.GetComponent<ItemClone>()) shown->InitNeedItem(item, panel);
             });
    enough = ItemManager::instance().GetItemNum(*needed.id) >= needed.num;
  }
  for (const char* path : {"BtnGetReward", "BtnLook"}) {
    engine::GameObject* object = self.Find(path);
    if (!object) continue;
    // Comparing the two booleans shows one button and hides the other. With 5 needed, a bag
    // holding 5 shows BtnGetReward and one holding 4 shows BtnLook.
    object->SetActive(enough == (std::string(path) == "BtnGetReward"));
    if (auto* button = object->GetComponent<engine::Button>()) {
      // Init can run again on the same row, and a listener left from before would open the panel
      // for the earlier customer too. The new one holds its own copy of the id, since the
      // parameter is only a reference.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([kind = customerId] { OpenHandIn(kind); });
    }
  }
}
