/*
 * Lists the saved monks of one type as rows. OnOpen sets the title for data().monkType and calls
 * FlushList, which filters the save's list, fills the rows from the hidden pattern row and hides
 * the surplus.
 */
#include "screens/monks/ui_monk_panel.h"

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/fill_list.h"
#include "screens/monks/monk_clone.h"
#include "tables/monk_template.h"
#include "ui_paths/UIMonkPanel.h"

namespace {
constexpr auto kContent = ui_paths::UIMonkPanel::Offset::Scroll_View::Viewport::Content;
constexpr auto kRow = ui_paths::UIMonkPanel::Offset::MonkClone;
}  // namespace

void UIMonkPanel::OnSetup() {
  if (auto* close = Control<engine::Button>(ui_paths::UIMonkPanel::Offset::BtnClose)) close->onClick.AddListener([this] { Close(); });
  if (engine::GameObject* row = FindControl(kRow)) row->SetActive(false);
}

void UIMonkPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  // Type 1 has a title of its own; any other value gets the second one.
  if (auto* title = Control<engine::Text>(ui_paths::UIMonkPanel::Offset::Title::Text_title))
    title->setText(Localization::Get(data().monkType == 1 ? "5255" : "5285"));
  FlushList();
}

void UIMonkPanel::FlushList() {
  engine::GameObject* content = FindControl(kContent);
  engine::GameObject* row = FindControl(kRow);
  if (!content || !row) return;
  const std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  // Points into the save's vector instead of copying, which holds as long as that vector does not
  // change size during the fill.
  std::vector<const MonkData*> listed;
  // Entry 0 and the placeholders that keep later monks at their index are never listed.
  for (size_t i = 1; i < monks.size(); ++i) {
    // A missing id becomes empty and is skipped like "0". With entries 1 of type 1, a placeholder
    // and 3 of type 2, a panel for type 1 lists just entry 1.
    const std::string id = monks[i].id.value_or("");
    if (!id.empty() && id != "0" && monks[i].type == data().monkType) listed.push_back(&monks[i]);
  }
  const int shown = FillList(*content, *row, listed, [](const MonkData* monk) { return monk->id.value_or(""); },
                             [this](engine::GameObject& object, const MonkData* monk) {
                               const MonkTemplate* config = MonkTemplate::Tem(monk->id.value_or(""));
                               // A monk the table lacks still takes a row, but Init is not called
                               // for it.
                               if (auto* clone = object.GetComponent<MonkClone>(); clone && config) clone->Init(*config, this);
                             });
  HideRowsFrom(*content, shown);
}
