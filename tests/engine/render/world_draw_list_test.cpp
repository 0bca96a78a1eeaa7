// The world's draw list: which sprites a camera shows, where on the screen, and in
// which order.
#include <gtest/gtest.h>

#include <functional>

#include "engine/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "tests/engine/render/world_fixture.h"

using engine::Vector2;
using engine::WorldDrawItem;

class WorldDrawList : public WorldScene {
 protected:
  void SetUp() override {
    WorldScene::SetUp();
    // 200 × 100 pixels at 100 per unit: 2 × 1 units, standing on its bottom middle.
    Write("Map/stone.json", R"({"size": [200, 100], "pivot": [0.5, 0], "pixelsPerUnit": 100})");
  }
  static nlohmann::json Sprite(const std::string& name, engine::Vector3 at, int order = 0, nlohmann::json extra = {}) {
    nlohmann::json renderer = {{"type", "SpriteRenderer"}, {"sprite", "Map/stone"}, {"sortingOrder", order}};
    if (extra.is_object()) renderer.update(extra);
    return {{"name", name}, {"position", {at.x, at.y, at.z}}, {"components", {renderer}}};
  }
};

TEST_F(WorldDrawList, ASpriteSpansItsPixelsPerUnitSizeFromItsPivot) {
  Make(Sprite("Stone", {1, -2, -2}, 0, {{"color", "#FFFFFF80"}}));
  const auto items = engine::CollectWorldDrawList();
  ASSERT_EQ(items.size(), 1u);
  const WorldDrawItem& item = items[0];
  EXPECT_EQ(item.kind, engine::WorldDrawKind::Sprite);
  ExpectNear(item.corners[0], Screen(0, -2), "lower left");
  ExpectNear(item.corners[1], Screen(0, -1), "upper left");
  ExpectNear(item.corners[2], Screen(2, -1), "upper right");
  ExpectNear(item.corners[3], Screen(2, -2), "lower right");
  EXPECT_NEAR(item.depth, 8, 1e-4f);
  EXPECT_NEAR(item.color.a, 128 / 255.0f, 1e-3f);
}

TEST_F(WorldDrawList, FlipsAndAFigureTurnedRoundMirrorAboutThePivot) {
  struct Case {
    const char* what;
    nlohmann::json extra;
    engine::Vector3 rotation;
    Vector2 lowerLeft, upperRight;  // of the image, in world units
  } cases[] = {
      {"as drawn", {}, {0, 0, 0}, {-1, 0}, {1, 1}},
      {"flipX", {{"flipX", true}}, {0, 0, 0}, {1, 0}, {-1, 1}},
      {"flipY", {{"flipY", true}}, {0, 0, 0}, {-1, 0}, {1, -1}},
      // A walker heading right is turned half round about the vertical axis.
      {"turned (0, 180, 0)", {}, {0, 180, 0}, {1, 0}, {-1, 1}},
      {"flipX and turned", {{"flipX", true}}, {0, 180, 0}, {-1, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    NewScene();
    auto* stone = Make(Sprite("Stone", {0, 0, 0}, 0, c.extra));
    stone->transform().setLocalEulerAngles(c.rotation);
    const auto items = engine::CollectWorldDrawList();
    ASSERT_EQ(items.size(), 1u) << c.what;
    ExpectNear(items[0].corners[0], Screen(c.lowerLeft.x, c.lowerLeft.y), c.what);
    ExpectNear(items[0].corners[2], Screen(c.upperRight.x, c.upperRight.y), c.what);
  }
}

TEST_F(WorldDrawList, DrawnBySortingOrderThenFarthestFirst) {
  struct Case {
    const char* what;
    engine::Vector3 a;
    int orderA;
    engine::Vector3 b;
    int orderB;
    std::vector<std::string> expected;
  } cases[] = {
      // z = y on the map: the one lower on the screen is nearer, so drawn later (in front).
      {"lower on the map is in front", {0, -1, -1}, 0, {0.5f, 1, 1}, 0, {"B", "A"}},
      {"whatever the scene order", {0.5f, 1, 1}, 0, {0, -1, -1}, 0, {"A", "B"}},
      {"a higher order is over a nearer one", {0, 1, 1}, 3, {0, -1, -1}, 0, {"B", "A"}},
      {"negative orders go under", {0, -3, -3}, -1, {0, 2, 2}, 0, {"A", "B"}},
      {"ties keep the scene order", {0, 0, 0}, 0, {1, 0, 0}, 0, {"A", "B"}},
  };
  for (const Case& c : cases) {
    NewScene();
    Make(Sprite("A", c.a, c.orderA));
    Make(Sprite("B", c.b, c.orderB));
    EXPECT_EQ(Order(engine::CollectWorldDrawList()), c.expected) << c.what;
  }
}

TEST_F(WorldDrawList, OnlyWhatTheMainCameraSeesIsListed) {
  Make(Sprite("Seen", {0, 0, 0}));
  Make(Sprite("BehindTheCamera", {0, 0, -20}));
  Make(Sprite("PastTheFarPlane", {0, 0, 2000}));
  Make(Sprite("OffTheRightEdge", {4, 0, 0}));  // the view is 5.6 units wide
  Make(Sprite("HalfOnTheLeftEdge", {-3.5f, 0, 0}));
  Make(Sprite("Inactive", {0, 0, 0}))->SetActive(false);
  Make(Sprite("Disabled", {0, 0, 0}))->GetComponent<engine::SpriteRenderer>()->setEnabled(false);
  Make({{"name", "NoSprite"}, {"components", {{{"type", "SpriteRenderer"}}}}});
  EXPECT_EQ(Order(engine::CollectWorldDrawList()), (std::vector<std::string>{"Seen", "HalfOnTheLeftEdge"}));
}

// What can draw is listed once and kept while the world stays the same: every change of
// the tree, an activation or a component between two lists shows in the next.
TEST_F(WorldDrawList, TheListFollowsEveryChangeOfTheWorld) {
  auto* first = Make(Sprite("First", {-1, 0, 0}));
  auto* second = Make(Sprite("Second", {1, 0, 0}));
  EXPECT_EQ(Order(engine::CollectWorldDrawList()), (std::vector<std::string>{"First", "Second"}));
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> expected;
  } cases[] = {
      {"made", [this] { Make(Sprite("Third", {0, 1, 0})); }, {"First", "Second", "Third"}},
      {"deactivated", [first] { first->SetActive(false); }, {"Second", "Third"}},
      {"activated", [first] { first->SetActive(true); }, {"First", "Second", "Third"}},
      {"disabled", [second] { second->GetComponent<engine::SpriteRenderer>()->setEnabled(false); }, {"First", "Third"}},
      {"destroyed", [first] { engine::World::Destroy(first); }, {"Third"}},
      {"put under another", [second] {
         second->GetComponent<engine::SpriteRenderer>()->setEnabled(true);
         second->SetParent(engine::World::Find("Third"));
       }, {"Third", "Second"}},
  };
  for (const auto& c : cases) {
    c.change();
    engine::World::Tick();
    EXPECT_EQ(Order(engine::CollectWorldDrawList()), c.expected) << c.what;
  }
}

// Only what may show is visited, found by where it stands: whatever moves it (itself, a
// parent, a wider image, another parent, the camera) shows in the next list exactly as a
// walk of the whole world would list it.
TEST_F(WorldDrawList, WhatMovesOntoTheScreenIsListedAndWhatLeavesIsNot) {
  // 800 × 100 pixels: 8 units wide, standing on its right end.
  Write("Map/wall.json", R"({"size": [800, 100], "pivot": [1, 0], "pixelsPerUnit": 100})");
  auto* left = Make(Sprite("Left", {-1, 0, 0}));
  auto* far = Make(Sprite("Far", {20, 0, 0}));
  auto* holder = Make({{"name", "Holder"},
                       {"position", {40, 0, 0}},
                       {"children", {Sprite("Carried", {0, 0, 0}), Sprite("CarriedToo", {0.5f, 0, 0})}}});
  auto* narrow = Make(Sprite("Narrow", {4, 0, 0}));  // 3 to 5: past the right edge at 2.8
  auto* elsewhere = Make({{"name", "Elsewhere"}, {"position", {60, 0, 0}}});
  engine::GameObject* camera = engine::World::Find("MapCamera");
  EXPECT_EQ(Order(engine::CollectWorldDrawList()), std::vector<std::string>{"Left"});
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> expected;
  } cases[] = {
      {"moved onto the screen", [far] { far->transform().setPosition({0, 1, 0}); }, {"Left", "Far"}},
      {"carried by its parent", [holder] { holder->transform().setPosition({1, -3, 0}); },
       {"Left", "Far", "Carried", "CarriedToo"}},
      {"a wider image reaching in",
       [narrow] {
         narrow->GetComponent<engine::SpriteRenderer>()->setSprite(engine::Sprites::Find("Map/wall"));
       },
       {"Left", "Far", "Carried", "CarriedToo", "Narrow"}},
      {"first among its siblings", [holder] { holder->GetChild(1)->SetAsFirstSibling(); },
       {"Left", "Far", "CarriedToo", "Carried", "Narrow"}},
      {"moved off the screen", [left] { left->transform().setPosition({-10, 0, 0}); },
       {"Far", "CarriedToo", "Carried", "Narrow"}},
      {"put under a parent standing elsewhere", [far, elsewhere] { far->SetParent(elsewhere); },
       {"CarriedToo", "Carried", "Narrow"}},
      {"its parent brought back", [elsewhere] { elsewhere->transform().setLocalPosition({0, -2, 0}); },
       {"CarriedToo", "Carried", "Narrow", "Far"}},
      {"shrunk with its parent out of reach",
       [holder] {
         holder->transform().setPosition({30, 0, 0});
         holder->transform().setLocalScale({0.01f, 0.01f, 1});
       },
       {"Narrow", "Far"}},
      {"the camera looking elsewhere", [camera] { camera->transform().setPosition({30, 0, -10}); },
       {"CarriedToo", "Carried"}},
      {"the camera turned", [camera] { camera->transform().setLocalEulerAngles({0, 0, 90}); },
       {"CarriedToo", "Carried"}},
  };
  for (const auto& c : cases) {
    c.change();
    engine::World::Tick();
    const engine::Camera& view = *engine::Camera::MainCamera();
    EXPECT_EQ(Order(engine::CollectWorldDrawList(view)), c.expected) << c.what;
    EXPECT_EQ(Order(engine::CollectWorldDrawListByWalkingTheWorld(view)), c.expected) << c.what;
  }
}

// A game run without drawing for a while lets the notes of what moved go: the next list
// still places everything where it stands.
TEST_F(WorldDrawList, ManyMovesWithNoListBetweenAreAllFollowed) {
  std::vector<engine::GameObject*> stones;
  for (int i = 0; i < 1500; ++i) stones.push_back(Make(Sprite("Stone" + std::to_string(i), {100, 0, 0})));
  EXPECT_TRUE(engine::CollectWorldDrawList().empty());
  // The first comes onto the screen; the moves after it are more than are ever noted.
  stones.front()->transform().setPosition({0, 0, 0});
  for (size_t i = 1; i < stones.size(); ++i) stones[i]->transform().setPosition({200, 0, 0});
  EXPECT_EQ(Order(engine::CollectWorldDrawList()), std::vector<std::string>{"Stone0"});
}

// A renderer sets a text from its point, and no label of the map runs a screen long: one
// standing more than a screen beyond an edge is not listed.
TEST_F(WorldDrawList, AWorldTextIsListedUpToAScreenBeyondTheEdges) {
  // The screen is 5.625 units wide and 10 high, about the origin.
  const struct {
    const char* what;
    engine::Vector3 at;
    size_t listed;
  } cases[] = {
      {"on the screen", {0, 0, 0}, 1},
      {"a little less than a screen past the right edge", {8.4f, 0, 0}, 1},
      {"more than a screen past the right edge", {8.5f, 0, 0}, 0},
      {"more than a screen past the left edge", {-8.5f, 0, 0}, 0},
      {"a little less than a screen above the top", {0, 14.9f, 0}, 1},
      {"more than a screen below the bottom", {0, -15.1f, 0}, 0},
  };
  for (const auto& c : cases) {
    NewScene();
    Make({{"name", "Count"},
          {"position", {c.at.x, c.at.y, c.at.z}},
          {"components", {{{"type", "WorldText"}, {"text", "12"}}}}});
    EXPECT_EQ(engine::CollectWorldDrawList().size(), c.listed) << c.what;
  }
}

TEST_F(WorldDrawList, ARoomViewIsDrawnThroughItsOwnCamera) {
  // The room sits far from the map; while it is shown its camera is the main one.
  Make(Sprite("MapStone", {0, 0, 0}));
  Make(Sprite("RoomStone", {100, 0.5f, 0.5f}));
  auto* room = Make({{"name", "RoomCamera"},
                     {"position", {100, 0, -10}},
                     {"components", {{{"type", "Camera"}, {"main", true}, {"orthographicSize", 2.5f}}}}});
  room->SetActive(false);
  EXPECT_EQ(Order(engine::CollectWorldDrawList()), std::vector<std::string>{"MapStone"});

  engine::GameObject* map = engine::World::Find("MapCamera");
  map->SetActive(false);
  room->SetActive(true);
  const auto items = engine::CollectWorldDrawList();
  ASSERT_EQ(Order(items), std::vector<std::string>{"RoomStone"});
  // Twice the map's zoom: 384 pixels per unit, the room's origin in the middle.
  ExpectNear(items[0].corners[0], {540 - 384, 960 + 0.5f * 384});
  map->SetActive(true);
  room->GetComponent<engine::Camera>()->setMain(false);
  EXPECT_EQ(Order(engine::CollectWorldDrawList()), std::vector<std::string>{"MapStone"});
}
