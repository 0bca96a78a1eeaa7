/*
 * Shows the player's item stacks in a grid that is filled again at each opening. OnSetup hides the
 * cell found at kCell; OnOpen passes that same cell and the stack list to FillList, whose callback
 * lets a row's ItemClone draw its stack.
 */
#include "screens/frame/items/ui_bag_panel.h"

#include "engine/ui/button.h"
#include "frame/items/item_manager.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/items/item_clone.h"
#include "ui_paths/UIBagPanel.h"

namespace {
constexpr auto kGrid = ui_paths::UIBagPanel::Offset::Content::Items;
constexpr auto kCell = ui_paths::UIBagPanel::Offset::Item;
}  // namespace

void UIBagPanel::OnSetup() {
  if (auto* close = Control<engine::Button>(ui_paths::UIBagPanel::Offset::BtnClose)) close->onClick.AddListener([this] { Close(); });
  // The cell serves OnOpen as the pattern for rows, so it must not show as an item itself.
  if (engine::GameObject* cell = FindControl(kCell)) cell->SetActive(false);
}

void UIBagPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  engine::GameObject* grid = FindControl(kGrid);
  engine::GameObject* cell = FindControl(kCell);
  if (!grid || !cell) return;
  const List<ItemData>& stacks = ItemManager::instance().ItemDatas();
  // Stands in when the manager has no list, so the fill and the emptying below still run and no
  // cell keeps an old stack.
  const std::vector<ItemData> none;
  const int shown = FillList(*grid, *cell, stacks ? *stacks : none, [](const ItemData& s) { return s.id.value_or(""); },
                             [this](engine::GameObject& row, const ItemData& stack) {
                               if (auto* item = row.GetComponent<ItemClone>()) item->Init(stack, this);
                             });
  // Cells past the last stack stay in the grid, empty.
  for (int i = shown; i < grid->childCount(); ++i)
    if (auto* item = grid->GetChild(i)->GetComponent<ItemClone>()) item->SetEmpty();
}
