// The figures' component types and the guest rooms' boards and furniture.
#include "simulation/figures/register_figure_types.h"

#include <string>

#include "engine/asset_check.h"
#include "engine/component_registry.h"
#include "engine/resources.h"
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

// Each line pairs a class with a string spelled the same way. The string is independent of the C++
// name, so renaming a class does not change the name it is registered under, and a new component
// type of the figures or boards needs a line of its own to be found by name.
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
    // Only the .json ending is tried, and the reason is written only on failure. The lambda
    // captures nothing, so it stays valid after this function has returned.
    if (engine::Resources::Resolve(name, {".json"})) return true;
    why = "no template file";
    return false;
  });
  RegisterFigureHarness();
}
