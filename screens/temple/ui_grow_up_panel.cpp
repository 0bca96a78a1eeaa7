/*
 * Shows the steps of the room table as rows of a scroll list and lets other code close the list
 * through its button. Opening fills the list and then sets the pointing finger.
 */
#include "screens/temple/ui_grow_up_panel.h"

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "screens/frame/fill_list.h"
#include "screens/temple/growup_clone.h"
#include "tables/room_template.h"
#include "ui_paths/UIGrowUpPanel.h"

namespace {
constexpr auto kContent = ui_paths::UIGrowUpPanel::Offset::Scroll_View::Viewport::Content;
constexpr auto kRow = ui_paths::UIGrowUpPanel::Offset::Clone;
constexpr auto kClose = ui_paths::UIGrowUpPanel::Offset::BtnClose;
}  // namespace

void UIGrowUpPanel::OnSetup() {
  if (auto* close = Control<engine::Button>(kClose)) close->onClick.AddListener([this] { Close(); });
  if (engine::GameObject* row = FindControl(kRow)) row->SetActive(false);
}

void UIGrowUpPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  FlushList();
  // Set both ways, so the finger depends on this opening's data and not on the state it was left
  // in.
  if (engine::GameObject* finger = FindControl(ui_paths::UIGrowUpPanel::Offset::shouzhi)) finger->SetActive(data().IsFromTask);
}

void UIGrowUpPanel::FlushList() {
  engine::GameObject* content = FindControl(kContent);
  engine::GameObject* row = FindControl(kRow);
  if (!content || !row) return;
  // The steps are taken in the table's own order without sorting, so the table decides the order
  // of the rows.
  std::vector<const RoomTemplate*> steps(RoomTemplate::Dic().begin(), RoomTemplate::Dic().end());
  const int shown = FillList(*content, *row, steps, [](const RoomTemplate* step) { return std::string(step->key); },
                             [this](engine::GameObject& object, const RoomTemplate* step) {
                               if (auto* clone = object.GetComponent<GrowupClone>()) clone->Init(*step, this);
                             });
  HideRowsFrom(*content, shown);
}

// Presses the button itself, so whatever listens to it runs as on a real tap; without the button
// nothing happens.
void UIGrowUpPanel::PressClose() {
  if (auto* close = Control<engine::Button>(kClose)) close->Press();
}
