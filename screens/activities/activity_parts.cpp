#include "screens/activities/activity_parts.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_config.h"
#include "screens/frame/gl_ui_atlas.h"
#include "tables/monk_template.h"

namespace activity_parts {

engine::GameObject* Part(engine::GameObject* root, std::string_view path) {
  if (!root) return nullptr;
  return path.empty() ? root : root->Find(path);
}

void Show(engine::GameObject* root, std::string_view path, bool shown) {
  if (engine::GameObject* part = Part(root, path)) part->SetActive(shown);
}

engine::Text* TextOf(engine::GameObject* root, std::string_view path) {
  engine::GameObject* part = Part(root, path);
  return part ? part->GetComponent<engine::Text>() : nullptr;
}

void SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
  if (engine::Text* label = TextOf(root, path)) label->setText(text);
}

void SetIcon(engine::GameObject* root, std::string_view path, std::string_view iconName) {
  engine::GameObject* part = Part(root, path);
  engine::Image* image = part ? part->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  image->setSprite(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Icon, iconName));
  image->SetNativeSize();
}

void OnTap(engine::GameObject* root, std::string_view path, std::function<void()> tap) {
  engine::GameObject* part = Part(root, path);
  engine::Button* button = part ? part->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(tap));
}

void ShowMonkFigure(engine::GameObject* holder, int monkId, std::string_view animation) {
  if (!holder) return;
  for (int i = holder->childCount() - 1; i >= 0; --i) engine::World::Destroy(holder->GetChild(i));
  if (monkId < 1) return;
  const nlohmann::json* figure = MonkConfig::Get(monkId);
  engine::GameObject* monk = figure ? engine::World::Instantiate(*figure, holder) : nullptr;
  if (!monk) return;
  monk->transform().setLocalPosition({0, 0, 0});
  monk->transform().setLocalScale({1, 1, 1});
  GameCommon::ShowGLUISkeleton(*monk, animation, true, 0, 1);
}

std::string MonkName(int monkId) {
  const MonkTemplate* row = MonkTemplate::Tem(monkId);
  return row ? Localization::Get(std::to_string(row->name)) : "";
}

}  // namespace activity_parts
