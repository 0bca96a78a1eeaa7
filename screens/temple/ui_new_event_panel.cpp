/*
 * Looks up the story event named in the panel's data and fills in its title, description and
 * picture.
 */
#include "screens/temple/ui_new_event_panel.h"

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "screens/frame/gl_ui_atlas.h"
#include "tables/main_template.h"
#include "ui_paths/UINewEventPanel.h"

void UINewEventPanel::OnSetup() {
  CloseOnTap(ui_paths::UINewEventPanel::Offset::BtnClose, ui_paths::UINewEventPanel::BtnMask);
}

void UINewEventPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const MainTemplate* event = MainTemplate::Tem(data().EventId);
  // An unknown id is logged and the controls stay untouched; the panel remains open until it is
  // tapped away.
  if (!event) {
    engine::Log::Error("UINewEventPanel: no story event " + data().EventId);
    return;
  }
  // Name and des are numbers whose decimal text is the localization key: a Name of 120 looks up
  // "120".
  if (auto* title = Control<engine::Text>(ui_paths::UINewEventPanel::Offset::Title::Text_Title)) title->setText(Localization::Get(std::to_string(event->Name)));
  if (auto* des = Control<engine::Text>(ui_paths::UINewEventPanel::Offset::Text_Des)) des->setText(Localization::Get(std::to_string(event->des)));
  if (auto* icon = Control<engine::Image>(ui_paths::UINewEventPanel::Offset::Icon)) GLUIAtlas::ShowSprite(*icon, GLUIAtlas::AtlasType::Icon, event->bg, true);
}
