// The main screen's controls over the map, in the real game over a late-game record: at
// the start view they leave the main hall whole (the quick-task bar above it), and where the street is looked at they
// leave its lane and every passer-by on it clear, so that what the player must see and
// tap is never under a button.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "screens/frame/panel_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/marketing.h"
#include "simulation/map/camera_ctrl.h"
#include "simulation/map/global_manager.h"
#include "tests/frame/boot/booted_game.h"

namespace {

// Screen pixels, origin bottom left.
struct Box {
  float left = 0, bottom = 0, right = 0, top = 0;
  void Grow(engine::Vector3 p) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  std::string Text() const {
    return std::to_string(static_cast<int>(left)) + ".." + std::to_string(static_cast<int>(right)) + " x " +
           std::to_string(static_cast<int>(bottom)) + ".." + std::to_string(static_cast<int>(top));
  }
};

Box BoxOf(const std::vector<engine::Vector3>& points) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const engine::Vector3& p : points) box.Grow(p);
  return box;
}

// The interface's world space is the screen's pixels.
Box ControlBox(engine::GameObject& control) {
  const std::array<engine::Vector3, 4> corners = engine::RectTransform::Of(control)->GetWorldCorners();
  return BoxOf({corners.begin(), corners.end()});
}

Box OnScreen(const engine::Camera& camera, const engine::GameObject& object, engine::Vector3 centre, engine::Vector3 size) {
  std::vector<engine::Vector3> corners;
  for (const float dx : {-0.5f, 0.5f})
    for (const float dy : {-0.5f, 0.5f})
      corners.push_back(camera.WorldToScreenPoint(
          object.transform().TransformPoint({centre.x + dx * size.x, centre.y + dy * size.y, centre.z})));
  return BoxOf(corners);
}

struct Control {
  std::string name;
  Box box;
};

// What of the main screen shows over the map: its drawn controls (the tutorial's targets
// are bare and let taps through, so they do not count).
std::vector<Control> MainScreenControls() {
  std::vector<Control> controls;
  const Panel* main = PanelManager::instance().Get("UIMainPanel");
  if (!main) return controls;
  for (const auto& child : main->gameObject().children()) {
    const auto* image = child->GetComponent<engine::Image>();
    if (!child->activeInHierarchy() || !image || !image->sprite()) continue;
    controls.push_back({child->name(), ControlBox(*child)});
  }
  return controls;
}

class HudOverTheMap : public BootedGame {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start(LATE_GAME_RECORD));
    ASSERT_TRUE(harness.StepUntil(
        [] {
          const Panel* main = PanelManager::instance().Get("UIMainPanel");
          return main && main->isShown();
        },
        1200))
        << "the main screen shows over the map";
    camera = engine::Camera::MainCamera();
    ASSERT_NE(camera, nullptr);
  }

  engine::Camera* camera = nullptr;
};

TEST_F(HudOverTheMap, AtTheStartViewNoControlCoversTheMainHall) {
  engine::GameObject* hall = engine::World::Find("Game/GameMap/Environment/Areas/Step9");
  ASSERT_NE(hall, nullptr);
  ASSERT_TRUE(hall->activeInHierarchy()) << "the record has the main hall restored";
  const Box screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  std::vector<Box> drawings;
  for (const engine::SpriteRenderer* drawing : hall->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    const engine::Rect local = drawing->LocalBounds();
    if (local.width <= 0) continue;
    const engine::Vector3 centre{local.center().x, local.center().y, 0};
    drawings.push_back(OnScreen(*camera, drawing->gameObject(), centre, {local.width, local.height, 0}));
  }
  ASSERT_FALSE(drawings.empty());
  const std::vector<Control> controls = MainScreenControls();
  ASSERT_TRUE(std::any_of(controls.begin(), controls.end(), [](const Control& c) { return c.name == "BtnFastTask"; }))
      << "the quick-task bar shows once the tutorial is over";
  for (const Box& drawing : drawings) {
    EXPECT_TRUE(drawing.Overlaps(screen)) << "the main hall is in the start view: " << drawing.Text();
    for (const Control& c : controls)
      EXPECT_FALSE(drawing.Overlaps(c.box)) << c.name << " at " << c.box.Text() << " covers the hall at " << drawing.Text();
  }
}

// Looked at as the task screen's go-to shows it, at the widest view, with the street full.
TEST_F(HudOverTheMap, WhereTheStreetIsLookedAtNoControlCoversItsLaneOrItsPassersBy) {
  engine::GameObject* street = engine::World::Find("Game/GameMap/Street");
  ASSERT_NE(street, nullptr);
  const CameraCtrl* control = camera->gameObject().GetComponent<CameraCtrl>();
  ASSERT_NE(control, nullptr);
  GlobalManager::instance().LootAtTheModel(engine::World::Find("Game/GameMap/Street/LookMarking"), engine::Vector3::Zero(),
                                           control->sizeMax);
  harness.Seconds(3);
  const Marketing* lane = street->GetComponent<Marketing>();
  ASSERT_NE(lane, nullptr);

  // The lane: its two ends' points, the whole width of the screen.
  std::vector<engine::Vector3> ends;
  for (const char* side : {"Left", "Right"}) {
    engine::GameObject* end = street->Find(side);
    ASSERT_NE(end, nullptr) << side;
    for (const auto& point : end->children()) ends.push_back(camera->WorldToScreenPoint(point->transform().position()));
  }
  Box ground = BoxOf(ends);
  ground.left = 0, ground.right = static_cast<float>(engine::Screen::width());
  std::vector<std::pair<std::string, Box>> seen{{"the lane", ground}};
  for (const auto& handle : lane->customerList_) {
    const Customer* passer = handle.get();
    if (!passer || !passer->gameObject().activeInHierarchy()) continue;
    if (const auto* body = passer->gameObject().GetComponent<engine::BoxCollider>())
      seen.emplace_back("a passer-by", OnScreen(*camera, passer->gameObject(), body->center(), body->size()));
  }
  ASSERT_GE(seen.size(), 3u) << "a few passers-by are on the street";
  for (const Control& c : MainScreenControls())
    for (const auto& [what, box] : seen)
      EXPECT_FALSE(c.box.Overlaps(box)) << c.name << " at " << c.box.Text() << " covers " << what << " at " << box.Text();
}

}  // namespace
