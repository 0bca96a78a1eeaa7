#pragma once
// A small temple for the visitors' tests, built by code over the map's test game: a
// street with one start point on each side, the temple door and the born points, the
// paths from the door to rooms 1, 5, 9, 11 and 13 and the street's end, those rooms
// with their doors, line heads and play points far from the street, and visitor
// figures for kinds 1 and 2 under a temporary resource root.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/world.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/timing/timer.h"
#include "frame/save/room_equipment.h"
#include "frame/save/user_data_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/marketing.h"
#include "simulation/figures/object_pool.h"
#include "simulation/figures/way_point_manager.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/room_with_play.h"
#include "tests/simulation/figures/coin_fixture.h"
#include "tests/simulation/map/map_fixture.h"

// A figure template in the test's resources: `withCustomer` false makes a figure that is
// no visitor.
inline void WriteFigure(const std::string& name, bool withCustomer = true) {
  const std::filesystem::path folder = engine::Resources::Root() / "Prefabs";
  std::filesystem::create_directories(folder);
  const std::string customer =
      withCustomer ? R"({"type": "Customer", "m_animator": "Front", "m_animator_back": "Back", "MyHudTrs": "Hud"},)" : "";
  std::ofstream(folder / (name + ".json")) << R"({"name": ")" << name << R"(", "layer": 11, "components": [)"
                                           << customer << R"({"type": "BoxCollider", "center": [0, 0.9, 0], "size": [1, 1.8, 0.2]}],
    "children": [{"name": "Front", "components": [{"type": "SkeletonAnimation", "skeleton": "visitor_fixture"}]},
                 {"name": "Back", "active": false, "components": [{"type": "SkeletonAnimation", "skeleton": "visitor_fixture"}]},
                 {"name": "Hud", "position": [0, 2, 0]}]})";
}

inline void WriteFigureSkeleton() {
  const std::filesystem::path folder = engine::Resources::Root() / "Skeletons";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "visitor_fixture.json") << R"({"animations": {
    "actor_idle": 1, "actor_walk": 0.8, "actor_sit": 1, "actor_sleep": 2, "actor_salute1": 1.5,
    "actor_idle_b": 1, "actor_walk_b": 0.8, "actor_sit_b": 1, "actor_sleep_b": 2, "actor_salute1_b": 1.5,
    "actor_write_b": 1.5, "actor_read": 2, "actor_farm": 1, "actor_make": 1}})";
}

class VisitTest : public MapTest {
 protected:
  // Rooms far from the street, as the room views stand.
  static engine::Vector3 RoomOrigin(int roomId) { return {100.0f * static_cast<float>(roomId), 0, 0}; }
  static constexpr engine::Vector3 kDoor{-5, -6.4f, -6.4f};
  static constexpr engine::Vector3 kLeft{-12, -7, -7};
  static constexpr engine::Vector3 kRight{10, -7.5f, -7.5f};
  static constexpr engine::Vector3 kStreetEnd{-14, -8, -8};

  void SetUp() override {
    MapTest::SetUp();
    RunTimers();
    WriteFigureSkeleton();
    WriteFigure("actor_m_1");
    WriteFigure("actor_m_2");
    Save().SetCurMarketingCount(50);
    Save().SetIsOkGuideStep1(true);
    mapObject = engine::World::CreateObject("GameMap");
    map = mapObject->AddComponent<GameMap>();
    BuildEntrance();
    BuildStreet();
    paths = engine::World::CreateObject("Ways", mapObject)->AddComponent<WayPointManager>();
    map->MyWayPointMgr = paths->handle<WayPointManager>();
    paths->CommonEnd = {Marker("End", &paths->gameObject(), kStreetEnd)};
    paths->DoorToRoom.resize(14);
    paths->DoorToPoint.resize(13);
    map->MyRooms.resize(13);
    for (int room : {1, 5, 9, 11, 13}) AddRoom(room, room == 9 || room == 11 ? 1 : 8);
  }
  static engine::Handle<WayPointUnit> Marker(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::World::CreateObject(name, parent);
    object->transform().setPosition(at);
    return object->AddComponent<WayPointUnit>()->handle<WayPointUnit>();
  }

  // A play room with its path from the temple door (up the court and across), its door
  // and line head inside its view, and its points in a row.
  RoomWithPlay* AddRoom(int roomId, int points) {
    const std::string name = "Room" + std::to_string(roomId);
    engine::GameObject* object = engine::World::CreateObject(name, mapObject);
    auto* room = object->AddComponent<RoomWithPlay>();
    room->RoomId = roomId;
    room->mPointNum = points;
    const engine::Vector3 origin = RoomOrigin(roomId);
    room->DoorTrs = Marker("Door", object, origin + engine::Vector3{-3, -4, -4})->gameObject().handle();
    room->LineTopTrs = Marker("LineTop", object, origin + engine::Vector3{-2, -3, -3})->gameObject().handle();
    room->Init();
    map->MyRooms[static_cast<size_t>(roomId - 1)] = room->handle<RoomWithPlay>();
    auto* toRoom = engine::World::CreateObject(name + "Path", &paths->gameObject())->AddComponent<Way>();
    toRoom->Points = {Marker("0", &toRoom->gameObject(), kDoor + engine::Vector3{0, 1, 1}),
                      Marker("1", &toRoom->gameObject(), {static_cast<float>(roomId) * 0.2f, -4, -4})};
    paths->DoorToRoom[static_cast<size_t>(roomId)] = toRoom->handle<Way>();
    auto* playPoints = engine::World::CreateObject(name + "Points", &paths->gameObject())->AddComponent<Way>();
    for (int i = 0; i < points; ++i)
      playPoints->Points.push_back(Marker(std::to_string(i), &playPoints->gameObject(),
                                          origin + engine::Vector3{-1.5f + 0.5f * static_cast<float>(i), 1, 1}));
    paths->DoorToPoint[static_cast<size_t>(roomId - 1)] = playPoints->handle<Way>();
    return room;
  }

  RoomWithPlay* Room(int roomId) const { return map->GetRoomById(roomId); }
  static void Own(std::vector<int> steps) { Save().SetUnlockRoomIds(std::move(steps)); }
  static void Buy(int roomId, std::vector<int> slots) {
    for (int slot : slots) RoomEquipment(roomId)->at(static_cast<size_t>(slot)).unlockSecondaryNum = 1;
  }
  // A visitor of kind 1 standing at the temple door.
  Customer* VisitorAtDoor(bool isAutoEnter = false) {
    Customer* visitor = entrance->CreateCustomer("1", kDoor, 1, isAutoEnter);
    visitor->mIsClicked = true;
    return visitor;
  }

  engine::GameObject* mapObject = nullptr;
  GameMap* map = nullptr;
  Entrance* entrance = nullptr;
  Marketing* street = nullptr;
  WayPointManager* paths = nullptr;

 private:
  void BuildEntrance() {
    entrance = engine::World::CreateObject("Entrance", mapObject)->AddComponent<Entrance>();
    map->MyEntrance = entrance->handle<Entrance>();
    entrance->customNode_ = engine::World::CreateObject("Customs", mapObject)->handle();
    GiveCoinPickups(*entrance);
  }
  void BuildStreet() {
    engine::GameObject* object = engine::World::CreateObject("Street", mapObject);
    street = object->AddComponent<Marketing>();
    map->MyMarketing = street->handle<Marketing>();
    street->LeftTrs = engine::World::CreateObject("Left", object)->handle();
    street->RightTrs = engine::World::CreateObject("Right", object)->handle();
    Marker("L0", street->LeftTrs.get(), kLeft);
    Marker("R0", street->RightTrs.get(), kRight);
    street->DoorTrs = Marker("Door", object, kDoor)->gameObject().handle();
    street->Born1Trs = Marker("Born1", object, {-16, -5, -5})->gameObject().handle();
    street->Born2Trs = Marker("Born2", object, {-9, -6, -6})->gameObject().handle();
    street->shouzhi = engine::World::CreateObject("Hand", object)->handle();
    object->SetActive(false);  // the street tests open it
  }
};
