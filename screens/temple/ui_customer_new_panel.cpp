/*
 * Introduces a visitor kind by name, description and figure, looked up from the key in the panel
 * data. An unknown key is logged and closes the panel before anything is drawn.
 */
#include "screens/temple/ui_customer_new_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "screens/temple/customer_figure.h"
#include "tables/fluid_template.h"
#include "ui_paths/UICustomerNewPanel.h"

void UICustomerNewPanel::OnSetup() {
  // Both the close button and the mask behind the panel dismiss it.
  CloseOnTap(ui_paths::UICustomerNewPanel::Offset::BtnClose, ui_paths::UICustomerNewPanel::BtnMask);
}

void UICustomerNewPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const FluidTemplate* kind = FluidTemplate::Tem(data().CustomerId);
  if (!kind) {
    engine::Log::Error("UICustomerNewPanel: no visitor kind " + data().CustomerId);
    Close();
    return;
  }
  if (auto* title = Control<engine::Text>(ui_paths::UICustomerNewPanel::Offset::Title::Text_Title))
    title->setText(Localization::Format(Localization::Get("5074"), {Localization::Get(std::to_string(kind->name))}));
  if (auto* des = Control<engine::Text>(ui_paths::UICustomerNewPanel::Offset::Text_Des)) des->setText(Localization::Get(kind->des));
  customer_figure::Show(FindControl(ui_paths::UICustomerNewPanel::Offset::Model), *kind);
}
