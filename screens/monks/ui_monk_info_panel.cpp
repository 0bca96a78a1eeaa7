/*
 * Shows one monk's name, icon and attributes. The first two come from the monk table by the id's
 * text, the attributes from the save by the same id read as an index. IsNew decides the rest: a
 * newcomer gets the OK button instead of the upgrade button, and a toast when the panel closes.
 */
#include "screens/monks/ui_monk_info_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/monk_attributes.h"
#include "screens/monks/monk_clone.h"
#include "tables/monk_template.h"
#include "ui_paths/UIMonkInfoPanel.h"

namespace {
// atoi gives 0 for text that is not a number and index 0 is refused, so such an id yields null, as
// does one past the end. The pointer leads into the save's vector and must not be kept across a
// change of its size.
const MonkData* Member(const std::string& id) {
  const std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  const int index = std::atoi(id.c_str());
  return index > 0 && index < static_cast<int>(monks.size()) ? &monks[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void UIMonkInfoPanel::OnSetup() {
  CloseOnTap(ui_paths::UIMonkInfoPanel::Offset::BtnClose, ui_paths::UIMonkInfoPanel::Offset::BtnOK);
  if (auto* up = Control<engine::Button>(ui_paths::UIMonkInfoPanel::Offset::BtnUp)) up->onClick.AddListener([this] {
      // The id is read at the tap, not at setup, when the panel's data may not be there yet.
      MonkClone::OpenGifts(std::atoi(data().MonkId.c_str()));
    });
}

void UIMonkInfoPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const MonkTemplate* config = MonkTemplate::Tem(data().MonkId);
  if (!config) return;
  if (auto* name = Control<engine::Text>(ui_paths::UIMonkInfoPanel::Offset::Title::Name)) name->setText(Localization::Get(std::to_string(config->name)));
  if (auto* icon = Control<engine::Image>(ui_paths::UIMonkInfoPanel::Offset::Icon)) GLUIAtlas::ShowSprite(*icon, GLUIAtlas::AtlasType::Icon, config->icon, true);
  if (const MonkData* monk = Member(data().MonkId))
    if (engine::GameObject* list = FindControl(ui_paths::UIMonkInfoPanel::Offset::AttList)) ShowMonkAttributes(*list, *monk);
  if (engine::GameObject* ok = FindControl(ui_paths::UIMonkInfoPanel::Offset::BtnOK)) ok->SetActive(data().IsNew);
  if (engine::GameObject* up = FindControl(ui_paths::UIMonkInfoPanel::Offset::BtnUp)) up->SetActive(!data().IsNew);
}

void UIMonkInfoPanel::OnClose() {
  if (!data().IsNew) return;
  const MonkTemplate* config = MonkTemplate::Tem(data().MonkId);
  // A monk missing from the table is still announced, by its bare id.
  const std::string name = config ? Localization::Get(std::to_string(config->name)) : data().MonkId;
  UITipsPanel::Say(Localization::Format(Localization::Get("5080"), {name}));
}
