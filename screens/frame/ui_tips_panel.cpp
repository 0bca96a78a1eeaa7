/*
 * Shows a text that rises and then closes its own panel. Say wraps the text in panel data and has
 * the PanelManager open the panel; OnOpen then records the text, fills the label and starts the
 * rise, whose end calls Close. The record is a static list outside the panel, so it outlasts any
 * one instance.
 */
#include "screens/frame/ui_tips_panel.h"

#include "engine/ui/text.h"
#include "frame/tween/anim_system.h"
#include "screens/frame/panel_manager.h"
#include "ui_paths/UITipsPanel.h"

void UITipsPanel::OnSetup() {
  if (engine::GameObject* tips = FindControl(ui_paths::UITipsPanel::Foot::Tips)) tips_ = tips->handle();
  if (auto* content = Control<engine::Text>(ui_paths::UITipsPanel::Foot::Tips::Content)) content_ = content->handle<engine::Text>();
}

namespace {
std::deque<std::string>& ShownTexts() {
  static std::deque<std::string> shown;
  return shown;
}
}  // namespace

void UITipsPanel::Say(std::string text, int layer) {
  auto data = std::make_shared<UITipsPanelData>();
  data->contentString = std::move(text);
  PanelManager::instance().Open<UITipsPanel>(layer, std::move(data));
}

const std::deque<std::string>& UITipsPanel::Shown() { return ShownTexts(); }
void UITipsPanel::ClearShown() { ShownTexts().clear(); }

void UITipsPanel::OnOpen(const std::shared_ptr<PanelData>& data) {
  StoreData(data);
  ShownTexts().push_back(this->data().contentString);
  // Trimming after the push keeps at most kShownKept texts: the 101st pushes out the oldest.
  if (ShownTexts().size() > kShownKept) ShownTexts().pop_front();
  engine::GameObject* tips = tips_.get();
  if (engine::Text* content = content_.get()) content->setText(this->data().contentString);
  if (!tips) return;
  tips->transform().setLocalPosition({0, 0, 0});
  // A toast opened again in mid-rise must lose its old move before the new one starts.
  AnimSystem::StopAnim(tips, false);
  // The end callback holds a handle, which gives null if the panel is gone by then.
  const auto self = handle<UITipsPanel>();
  AnimSystem::GluiMove(tips, engine::Vector3{0, 0, 0}, {0, kRiseHeight, 0}, kRiseSeconds, 0, InterpType::Default, false,
                       RepeatType::Once, -1, [self](const AnimParameter&) {
                         if (UITipsPanel* panel = self.get()) panel->Close();
                       });
}
