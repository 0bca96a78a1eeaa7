/*
 * Fills a holder with a monk's looping figure and looks up a monk's localized name through the
 * monk table.
 */
#include "screens/activities/activity_parts.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_config.h"
#include "tables/monk_template.h"

namespace activity_parts {

void ShowMonkFigure(engine::GameObject* holder, int monkId, std::string_view animation) {
  if (!holder) return;
  // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
  // once.
  for (int i = holder->childCount() - 1; i >= 0; --i) engine::World::Destroy(holder->GetChild(i));
  // An id below 1 just empties the holder.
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
  // The row's name is a number used as a text key; an unknown monk gives an empty text.
  return row ? Localization::Get(std::to_string(row->name)) : "";
}

}  // namespace activity_parts
