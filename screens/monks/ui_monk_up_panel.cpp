/*
 * Turns the data of one gift into the popup's title, text and walking figure at each opening; the
 * taps that close it are bound once at setup.
 */
#include "screens/monks/ui_monk_up_panel.h"

#include <string>

#include "frame/localization/localization.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "ui_paths/UIMonkUpPanel.h"

void UIMonkUpPanel::OnSetup() {
  for (const char* path : {"Offset/BtnClose", "BtnMask"})
    controls::OnTap(&gameObject(), path, [this] { Close(); });
}

void UIMonkUpPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  using namespace activity_parts;
  using namespace controls;
  // The empty entry 0 lets the ids 1 to 3 index straight in: 2 picks "7205". Any other id leaves
  // the name empty instead of reading past the array.
  static const char* const kAttributes[] = {"", "7204", "7205", "7206"};
  const int att = data().AttId;
  const std::string name = att >= 1 && att <= 3 ? Localization::Get(kAttributes[att]) : "";
  engine::GameObject* root = &gameObject();
  SetText(root, ui_paths::UIMonkUpPanel::Offset::Title::Text_Title, MonkName(data().MonkId));
  SetText(root, ui_paths::UIMonkUpPanel::Offset::Text_Des,
          Localization::Format(Localization::Get("5081"), {name, std::to_string(data().Value)}));
  ShowMonkFigure(Part(root, ui_paths::UIMonkUpPanel::Offset::Model), data().MonkId, "actor_walk");
}
