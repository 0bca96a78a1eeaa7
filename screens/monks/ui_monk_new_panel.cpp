/*
 * Announces a new monk with a title, a description and a walking figure. OnOpen fills these from
 * the monk table and the figure's configuration. OnClose hands the same id to UIMonkInfoPanel with
 * IsNew set, so the two panels always follow one another.
 */
#include "screens/monks/ui_monk_new_panel.h"

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_config.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/monks/ui_monk_info_panel.h"
#include "tables/monk_template.h"
#include "ui_paths/UIMonkNewPanel.h"

void UIMonkNewPanel::OnSetup() {
  CloseOnTap(ui_paths::UIMonkNewPanel::Offset::BtnClose, ui_paths::UIMonkNewPanel::BtnMask);
}

void UIMonkNewPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const std::string& id = data().MonkId;
  const MonkTemplate* config = MonkTemplate::Tem(id);
  // An unknown id leaves the texts and figure unset and is not tracked as an unlock.
  if (!config) {
    engine::Log::Error("UIMonkNewPanel: no monk " + id);
    return;
  }
  const std::string name = Localization::Get(std::to_string(config->name));
  if (auto* title = Control<engine::Text>(ui_paths::UIMonkNewPanel::Offset::Title::Text_Title))
    title->setText(Localization::Format(Localization::Get("5074"), {name}));
  if (auto* des = Control<engine::Text>(ui_paths::UIMonkNewPanel::Offset::Text_Des)) des->setText(Localization::Get(std::to_string(config->des)));
  if (engine::GameObject* holder = FindControl(ui_paths::UIMonkNewPanel::Offset::Model)) {
    // Clears figures from an earlier opening. Counting down keeps the remaining indexes valid even
    // if a child leaves the list at once.
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::World::Destroy(holder->GetChild(i));
    // The id must be numeric here, since stoi throws otherwise. A monk without a figure still gets
    // the texts and the tracking.
    if (const nlohmann::json* figure = MonkConfig::Get(std::stoi(id)))
      if (engine::GameObject* walker = engine::World::Instantiate(*figure, holder)) {
        // Position and scale are set after parenting, so the figure stands at the holder's origin
        // whatever its configuration says.
        walker->transform().setLocalPosition({0, 0, 0});
        walker->transform().setLocalScale({1, 1, 1});
        GameCommon::ShowGLUISkeleton(*walker, "actor_walk", true, 0, 1);
      }
  }
  FendrakeHelper::Track("unlockMonk", {id, UserDataManager::instance().CumulativeTime(), id});
}

void UIMonkNewPanel::OnClose() {
  auto info = std::make_shared<UIMonkInfoPanelData>();
  info->MonkId = data().MonkId;
  // Makes the info panel show its OK button and end with the welcome toast.
  info->IsNew = true;
  PanelManager::instance().Open<UIMonkInfoPanel>(PanelLayer::Common, std::move(info), true);
}
