// The figures' component types, the guest rooms' boards and furniture, and what the map
// asks of them: the pose of the monk on duty in the main hall.
#include "simulation/figures/register_figure_types.h"

#include <string>

#include "engine/asset_check.h"
#include "engine/component_registry.h"
#include "engine/resources.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "frame/common/game_common.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/drag_gameobject.h"
#include "simulation/figures/figure_looks.h"
#include "simulation/figures/game_board.h"
#include "simulation/figures/effect_lifetimes.h"
#include "simulation/figures/figure_harness.h"
#include "simulation/figures/marketing.h"
#include "simulation/figures/money_script.h"
#include "simulation/figures/move_entity.h"
#include "simulation/figures/way_point_manager.h"
#include "simulation/map/map_hooks.h"

namespace {

void ShowHallMonkPose(engine::GameObject& figure, const std::string& animation) {
  auto* monk = figure.GetComponent<Entity>();
  if (!monk) return;
  if (engine::SkeletonAnimation* back = monk->m_animator_back.get()) back->gameObject().SetActive(false);
  if (engine::SkeletonAnimation* front = monk->m_animator.get()) {
    front->gameObject().SetActive(true);
    GameCommon::ShowSkeletonAnimation(*front, animation, true);
  }
}

}  // namespace

void RegisterFigureTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Customer>("Customer");
  ComponentRegistry::Register<FigureLooks>("FigureLooks");
  ComponentRegistry::Register<Animal>("Animal");
  ComponentRegistry::Register<WayPointUnit>("WayPointUnit");
  ComponentRegistry::Register<Way>("Way");
  ComponentRegistry::Register<WayPointManager>("WayPointManager");
  ComponentRegistry::Register<Marketing>("Marketing");
  ComponentRegistry::Register<MoneyScript>("MoneyScript");
  ComponentRegistry::Register<ParticleNodeBuild>("ParticleNodeBuild");
  ComponentRegistry::Register<ParticleSystem_money>("ParticleSystem_money");
  ComponentRegistry::Register<GameBoard>("GameBoard");
  ComponentRegistry::Register<GameTile>("GameTile");
  ComponentRegistry::Register<GameTileContent>("GameTileContent");
  ComponentRegistry::Register<GameTileContentFactory>("GameTileContentFactory");
  ComponentRegistry::Register<DragGameobject>("DragGameobject");
  // The boards name the templates of their tiles and tile contents.
  engine::AssetCheck::AddNameKind("template", [](std::string_view name, std::string& why) {
    if (engine::Resources::Resolve(name, {".json"})) return true;
    why = "no template file";
    return false;
  });
  MapHooks::ShowHallMonkPose.Set(&ShowHallMonkPose);
  RegisterFigureHarness();
}
