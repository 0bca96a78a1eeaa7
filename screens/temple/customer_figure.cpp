/*
 * Puts a visitor's figure into a holder and picks level badge sprites by index. Show in the
 * namespace replaces the holder's children, while LevelBadges first reads its two name lists in
 * Configure and then answers Show from them.
 */
#include "screens/temple/customer_figure.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tables/fluid_template.h"

namespace customer_figure {

void Show(engine::GameObject* holder, const FluidTemplate& kind) {
  if (!holder) return;
  // Counting down keeps the remaining indices valid if a destroyed child leaves the list at once.
  for (int i = holder->childCount() - 1; i >= 0; --i) {
    // Hidden first, so the old figure is out of view whenever the destruction takes effect.
    holder->GetChild(i)->SetActive(false);
    engine::World::Destroy(holder->GetChild(i));
  }
  engine::GameObject* figure = engine::World::InstantiateResource("Prefabs/" + std::string(kind.spriteUIName), holder);
  if (!figure) return;
  figure->transform().setLocalPosition({0, 0, 0});
  figure->transform().setLocalScale({1, 1, 1});
  GameCommon::ShowGLUISkeleton(*figure, kWalk, true, 0, 1);
}

}  // namespace customer_figure

void LevelBadges::Configure(const engine::Params& params) {
  for (auto [key, names] : {std::pair{"mLvSprites", &reached_}, std::pair{"mLvSprites_no", &unreached_}}) {
    const nlohmann::json* list = params.raw(key);
    // A missing key keeps the list from before; only a proper list replaces it.
    if (!list) continue;
    if (!list->is_array()) {
      params.Error(key, "must be a list of sprite names");
      continue;
    }
    names->clear();
    // An entry that is not text becomes an empty name, so later badges keep their level: in ["a",
    // 5, "c"], "c" stays at index 2.
    for (const nlohmann::json& name : *list) names->push_back(name.is_string() ? name.get<std::string>() : "");
  }
}

void LevelBadges::Show(engine::Image* image, int lv, bool reached) const {
  const std::vector<std::string>& names = Names(reached);
  const size_t level = static_cast<size_t>(TaskManager::LevelIndex(lv));
  // Short lists and empty names leave the image as it was.
  if (!image || level >= names.size() || names[level].empty()) return;
  image->setSprite(engine::Sprites::Find(names[level]));
}
