/*
 * Fills a room's shop list with one row per device slot, each made from a template row. Opening
 * rebuilds the list from the room number in the panel's data, and FlushList can be called again
 * later to bring the rows up to date. A row gets its slot's level-1 table entry and builds its own
 * cells through EqClone.
 */
#include "screens/temple/ui_equipment_panel.h"

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/panel_manager.h"
#include "screens/temple/eq_clone.h"
#include "simulation/map/global_manager.h"
#include "tables/equipment_template.h"
#include "ui_paths/UIEquipmentPanel.h"

namespace {
constexpr auto kContent = ui_paths::UIEquipmentPanel::Offset::Contents::Scroll_View::Viewport::Content;
constexpr auto kRow = ui_paths::UIEquipmentPanel::Offset::EqClone;

// Rooms whose slots have three levels; every other room's have five.
int LevelCount(int roomId) { return roomId == 4 || roomId == 7 || roomId == 12 ? 3 : 5; }
}  // namespace

void UIEquipmentPanel::OnSetup() {
  CloseOnTap(ui_paths::UIEquipmentPanel::Offset::BtnClose, ui_paths::UIEquipmentPanel::Mask);
  // The template row only serves FillList as a pattern, so it is hidden before it could show as an
  // entry.
  if (engine::GameObject* row = FindControl(kRow)) row->SetActive(false);
}

void UIEquipmentPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  FlushList();
  if (PanelManager::instance().Get("UIGameGuidePanel"))
    if (engine::GameObject* content = FindControl(kContent))
      if (auto* rect = engine::RectTransform::Of(*content)) {
        // Only y is replaced, so the list keeps its horizontal place.
        engine::Vector2 at = rect->anchoredPosition();
        at.y = kGuidedContentY;
        rect->setAnchoredPosition(at);
      }
}

void UIEquipmentPanel::FlushList() {
  engine::GameObject* content = FindControl(kContent);
  engine::GameObject* row = FindControl(kRow);
  if (!content || !row) return;
  const int roomId = data().roomId;
  std::vector<const EquipmentTemplate*> slots;
  // The level-1 key is room * 10000 + slot * 100 + 1, so slot 2 of room 4 is 40201. A slot without
  // that table entry is skipped, so there can be fewer rows than slots.
  for (int s = 1; s <= GlobalManager::instance().GetRoomEqNumById(roomId); ++s)
    if (const EquipmentTemplate* first = EquipmentTemplate::Tem(roomId * 10000 + s * 100 + 1)) slots.push_back(first);
  // Rows are named "key_" and the level-1 key: the tutorial finds them by that name.
  const int shown = FillList(*content, *row, slots, [](const EquipmentTemplate* first) { return "_" + std::string(first->key); },
                             [this, roomId](engine::GameObject& object, const EquipmentTemplate* first) {
                               if (auto* chain = object.GetComponent<EqClone>())
                                 chain->Init(*first, this, LevelCount(roomId), roomId);
                             });
  HideRowsFrom(*content, shown);
}
