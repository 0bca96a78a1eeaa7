/*
 * Fills one shop row with a cell per level of a device slot. Init stores the chain's first key,
 * the level count and the room, and FlushList rebuilds the cells from these, so it can be called
 * again after a purchase, as the cells' callback does.
 */
#include "screens/temple/eq_clone.h"

#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/localization/localization.h"
#include "frame/save/equipment_data.h"
#include "screens/temple/eq_unit_clone.h"
#include "screens/temple/shop_slots.h"
#include "tables/equipment_template.h"
#include "ui_paths/EqClone.h"
#include "screens/frame/controls.h"

namespace {
constexpr auto kCells = ui_paths::EqClone::Scroll_View::Viewport::Content;
}

void EqClone::Init(const EquipmentTemplate& firstLevel, UIEquipmentPanel*, int levelCount, int roomId) {
  firstKey_ = std::string(firstLevel.key);
  levelCount_ = levelCount;
  roomId_ = roomId;
  if (engine::GameObject* name = controls::Find(gameObject(), ui_paths::EqClone::Text_Name))
    if (auto* text = name->GetComponent<engine::Text>()) text->setText(Localization::Get(std::to_string(firstLevel.fathername)));
  FlushList();
}

void EqClone::FlushList() {
  engine::GameObject* cells = controls::Find(gameObject(), kCells);
  const EquipmentTemplate* first = EquipmentTemplate::Tem(firstKey_);
  if (!cells || cells->childCount() == 0 || !first) return;
  // Key 30201 gives 30200, the base to which levels are added; (30200 % 10000) / 100 then gives
  // slot 2.
  const int key = std::stoi(firstKey_) / 100 * 100;
  const EquipmentData* slot = ShopSlots::Slot(roomId_, (key % 10000) / 100);
  if (!slot) return;
  // Child 0 is both the model for new cells and the first cell shown, so the layout must supply
  // it.
  engine::GameObject& cellTemplate = *cells->GetChild(0);
  int shown = 0;
  for (int level = 1; level <= levelCount_; ++level) {
    const EquipmentTemplate* row = EquipmentTemplate::Tem(key + level);
    // A missing level does not advance shown, so the row has no gap.
    if (!row) continue;
    engine::GameObject* cell = cells->GetChild(shown);
    if (!cell) cell = engine::World::Clone(cellTemplate, cells);
    if (!cell) break;
    if (!cell->activeSelf()) cell->SetActive(true);
    if (auto* unit = cell->GetComponent<EqUnitClone>()) unit->Init(*row, *slot, this, roomId_);
    ++shown;
  }
  // Cells left from a longer chain are hidden and kept for reuse.
  for (int i = shown; i < cells->childCount(); ++i) cells->GetChild(i)->SetActive(false);
}
