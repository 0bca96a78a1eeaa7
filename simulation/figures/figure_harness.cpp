/*
 * Gives the play-test harness two dumps and one target, all read from the live map on each call.
 * Visitor figures are gathered by one walk of the entrance's tree, and both the dump and the
 * target use that walk, so a figure's place in the dumped list is the number the target expects.
 * The target turns a figure into a screen point and, when the point is out of view, moves the main
 * camera before trying once more.
 */
#include "simulation/figures/figure_harness.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/input.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/money_script.h"
#include "simulation/map/camera_ctrl.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

namespace {

// Half a figure's height above its feet.
constexpr float kBodyMiddle = 0.5f;

// Looks exactly two levels below the visitor root, folder then figure, and skips objects without a
// Customer. Inactive figures are included, so they take up numbers too. The result is empty while
// the map, the entrance or the root is missing.
std::vector<Customer*> Figures() {
  std::vector<Customer*> figures;
  ::GameMap* map = GlobalManager::instance().GameMap();
  const Entrance* entrance = map ? map->MyEntrance.get() : nullptr;
  const engine::GameObject* root = entrance ? entrance->customNode_.get() : nullptr;
  if (!root) return figures;
  for (const auto& folder : root->children())
    for (const auto& figure : folder->children())
      if (auto* customer = figure->GetComponent<Customer>()) figures.push_back(customer);
  return figures;
}

nlohmann::json DumpVisitors() {
  nlohmann::json list = nlohmann::json::array();
  for (const Customer* figure : Figures()) {
    const engine::Vector3 at = figure->transform().position();
    list.push_back({{"name", figure->gameObject().name()},
                    {"kind", figure->Id},
                    {"active", figure->gameObject().activeInHierarchy()},
                    {"position", {at.x, at.y}},
                    {"invited", figure->mIsClicked},
                    {"room", figure->RoomId},
                    {"point", figure->MyPointIndex},
                    {"state", static_cast<int>(figure->curAnimatorControllerType_)}});
  }
  return list;
}

// The coin pickups the visits have dropped and nobody has collected: their area and sum.
nlohmann::json DumpCoins() {
  nlohmann::json list = nlohmann::json::array();
  ::GameMap* map = GlobalManager::instance().GameMap();
  const Entrance* entrance = map ? map->MyEntrance.get() : nullptr;
  if (!entrance) return list;
  // A handle whose coin no longer exists yields null and is left out of the list.
  for (const auto& handle : entrance->CurMoneyScripts)
    if (const MoneyScript* coin = handle.get())
      list.push_back({{"name", coin->gameObject().name()}, {"area", coin->MyAreaId}, {"gain", coin->gain_.ToString()}});
  return list;
}

// The lower bounds are inclusive and the upper ones exclusive: on a screen 1080 wide, x = 0 is
// accepted and x = 1080 is not.
std::optional<engine::Vector2> OnScreen(const engine::Camera& camera, engine::Vector3 at) {
  const engine::Vector3 p = camera.WorldToScreenPoint(at);
  if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(engine::Screen::width()) ||
      p.y >= static_cast<float>(engine::Screen::height()))
    return std::nullopt;
  return engine::Vector2{p.x, p.y};
}

// The camera's local position over the point, within its control's range.
void BringCameraTo(engine::Camera& camera, engine::Vector3 at) {
  engine::Transform& view = camera.transform();
  const engine::GameObject* rig = camera.gameObject().parent();
  // The camera is moved by its local position, so the world point is first converted into its
  // parent's space; without a parent the two are the same.
  engine::Vector3 local = rig ? rig->transform().InverseTransformPoint(at) : at;
  // Keeping the camera's own depth makes this a pan only.
  local.z = view.localPosition().z;
  if (const auto* control = camera.gameObject().GetComponent<CameraCtrl>()) {
    // The control's limits are applied in the same local space, and each lower limit must not
    // exceed its upper one. A figure beyond them leaves the camera at the edge of its range.
    local.x = std::clamp(local.x, control->left, control->right);
    local.y = std::clamp(local.y, control->down, control->up);
  }
  view.setLocalPosition(local);
}

std::optional<engine::Vector2> VisitorTarget(engine::Harness&, const std::vector<std::string>& words, std::string& error) {
  const std::vector<Customer*> figures = Figures();
  size_t index = 0;
  try {
    // A wrong word count is thrown so that it shares the message for text that is no number or one
    // too large.
    if (words.size() != 1) throw std::invalid_argument("");
    // A negative number wraps to a huge value, which the range check below then refuses.
    index = std::stoul(words[0]);
  } catch (const std::exception&) {
    return error = "expects the number of a visitor figure", std::nullopt;
  }
  if (index >= figures.size() || !figures[index]->gameObject().activeInHierarchy())
    return error = "no visitor figure " + words[0] + " on the map", std::nullopt;
  engine::Camera* camera = engine::Camera::MainCamera();
  if (!camera) return error = "no main camera shows the world", std::nullopt;
  const engine::Vector3 body = figures[index]->transform().position() + engine::Vector3{0, kBodyMiddle, 0};
  if (const auto p = OnScreen(*camera, body)) return p;
  // As a player would pan to a figure out of sight: the camera goes to it, as far as its
  // control lets it.
  BringCameraTo(*camera, body);
  // Clamping may have stopped the camera short of the figure, so the point has to be tested again.
  // The camera stays where it was moved, even on failure.
  if (const auto p = OnScreen(*camera, body)) return p;
  return error = fmt::format("visitor figure {} stands at ({:.2f}, {:.2f}), where the main camera cannot reach", words[0],
                             body.x, body.y),
         std::nullopt;
}

}  // namespace

void RegisterFigureHarness() {
  engine::Harness::AddDump("visitors", DumpVisitors);
  engine::Harness::AddDump("coins", DumpCoins);
  engine::Harness::AddTarget("visitor", VisitorTarget);
}
