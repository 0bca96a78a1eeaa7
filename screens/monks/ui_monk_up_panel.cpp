#include "screens/monks/ui_monk_up_panel.h"

#include <string>

#include "frame/localization/localization.h"
#include "screens/activities/activity_parts.h"

void UIMonkUpPanel::OnSetup() {
  for (const char* path : {"Offset/BtnClose", "BtnMask"})
    activity_parts::OnTap(&gameObject(), path, [this] { Close(); });
}

void UIMonkUpPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  using namespace activity_parts;
  static const char* const kAttributes[] = {"", "7204", "7205", "7206"};
  const int att = data().AttId;
  const std::string name = att >= 1 && att <= 3 ? Localization::Get(kAttributes[att]) : "";
  engine::GameObject* root = &gameObject();
  SetText(root, "Offset/Title/Text_Title", MonkName(data().MonkId));
  SetText(root, "Offset/Text_Des",
          Localization::Format(Localization::Get("5081"), {name, std::to_string(data().Value)}));
  ShowMonkFigure(Part(root, "Offset/Model"), data().MonkId, "actor_walk");
}
