// A tap on the map becomes one action: the layers are tried one at a time in their order
// and the first one hit decides, whatever lies nearer on a later layer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/physics/box_collider.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "map_fixture.h"
#include "simulation/figures/entity.h"
#include "simulation/figures/money_script.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/map_names.h"

namespace {

namespace layer = map_names::layer;

// Sets up a map with its own camera and thirteen room cameras, then lets a test put colliders at
// the origin and tap the screen point over them. The outcome is read from the room entered, the
// screens recorded by ui, the analytics journal and the guide event in notes.
class TapRouting : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    engine::GameObject* mapObject = engine::World::CreateObject("GameMap");
    map = mapObject->AddComponent<GameMap>();
    auto* cameras = mapObject->AddComponent<CameraMgr>();
    camera = MakeCamera("MapCamera", {0, 0, -20});
    cameras->mMainCamera = camera->handle<engine::Camera>();
    // Fourteen places for thirteen rooms: index 0 stays empty so that a room's id serves as its
    // index. Each camera stands 100 units along x per room id, room 4 at 400, far from the pieces
    // at the origin.
    cameras->mRoomCamera.resize(14);
    for (int room = 1; room <= 13; ++room)
      cameras->mRoomCamera[static_cast<size_t>(room)] =
          MakeCamera("Room" + std::to_string(room), {100.0f * static_cast<float>(room), 0, -20})->handle<engine::Camera>();
    map->MyCameraMgr = cameras->handle<CameraMgr>();
    map->Init();
    harness.Frames(1);  // the cameras' start: only the map's is on
    notes.Listen<EventUtil::onNotifyGuideEnd>();
  }
  engine::Camera* MakeCamera(const std::string& name, engine::Vector3 at) {
    auto* c = engine::World::CreateObject(name)->AddComponent<engine::Camera>();
    c->transform().setPosition(at);
    c->setMain(true);
    return c;
  }
  // A collider of one unit on the layer, its centre at (0, 0, z).
  engine::GameObject* Put(int onLayer, const std::string& name = "piece", float z = 0) {
    engine::GameObject* object = engine::World::CreateObject(name);
    object->setLayer(onLayer);
    object->transform().setPosition({0, 0, z});
    object->AddComponent<engine::BoxCollider>();
    return object;
  }
  // Projects the origin through the map camera, which stands at x 0, y 0, so a tap here meets
  // pieces put at different depths along z.
  engine::Vector2 Centre() const {
    const engine::Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    return {screen.x, screen.y};
  }
  void TapCentre() { harness.TapAt(Centre()); }
  int Room() const { return GlobalManager::instance().BeInRoomNow; }

  GameMap* map = nullptr;
  engine::Camera* camera = nullptr;
  EventNotes notes;
};

TEST_F(TapRouting, EachLayerLeadsToItsAction) {
  struct Case {
    int onLayer;
    const char* name;
    int room;            // the room view opened, 0 for none
    std::optional<Screen> screen;  // the screen opened, or none
    const char* report;  // analytics event, or none
    const char* reported;
  } cases[] = {
      {layer::kRoom1, "hall", 1, Screen::RoomOne, nullptr, nullptr},
      {layer::kRoom2, "guest", 2, Screen::RoomOne, nullptr, nullptr},
      {layer::kRoom3, "guest", 3, Screen::RoomOne, nullptr, nullptr},
      {layer::kRoom4, "dorm", 4, Screen::RoomOne, nullptr, nullptr},
      {layer::kTower1, "bell", 0, Screen::DutyChooseMonk, "duty", "0,0,1"},
      {layer::kTower2, "drum", 0, Screen::DutyChooseMonk, "duty", "0,0,2"},
      {layer::kRoom5, "main", 5, Screen::RoomOne, nullptr, nullptr},
      {layer::kHallPost, "post", 0, Screen::DutyChooseMonk, "duty", "0,0,3"},
      {layer::kStorySpot, "4", 0, Screen::Plot, nullptr, nullptr},
      {layer::kFarm, "farm", 6, Screen::Farm, "farmland", "1,,,,"},
      {layer::kKitchen, "kitchen", 7, Screen::RoomOne, "kitchen", "1,,"},
      {layer::kStudio, "studio", 8, Screen::Studio, "studio", "1,,"},
      {layer::kNamed, "roomzushi", 9, Screen::RoomOne, nullptr, nullptr},
      {layer::kNamed, "roomjala", 11, Screen::RoomOne, nullptr, nullptr},
      {layer::kNamed, "room15BC", 12, Screen::RoomOne, nullptr, nullptr},
      {layer::kNamed, "room16BC", 13, Screen::RoomOne, nullptr, nullptr},
      {layer::kNamed, "lantern", 0, std::nullopt, nullptr, nullptr},
      {layer::kFurniture, "bed", 0, std::nullopt, nullptr, nullptr},
  };
  Save().MonkDatas().push_back(MonkData("1", 1));  // free for a duty
  // A desk that names a monk it no longer offers: the kitchen's redraw clears it.
  auto& staleDesk = Save().KitchenDeskDatas()[0].monkId;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.onLayer) + " " + c.name);
    engine::GameObject* piece = Put(c.onLayer, c.name);
    staleDesk = "9";
    AnalyticsJournal::Clear();
    TapCentre();
    EXPECT_EQ(Room(), c.room);
    std::vector<Screen> opened;
    for (const ScreenRequest& request : ui.opened) opened.push_back(ScreenOf(request));
    EXPECT_EQ(opened, c.screen ? std::vector<Screen>{*c.screen} : std::vector<Screen>{});
    if (c.report) {
      EXPECT_EQ(Analytics(c.report), std::vector<std::string>{c.reported});
    }
    EXPECT_EQ(notes.Count(EventUtil::onNotifyGuideEnd), c.onLayer == layer::kRoom1 ? 1 : 0);
    EXPECT_EQ(staleDesk, c.onLayer == layer::kKitchen ? "" : "9") << "entering the kitchen redraws its desks";
    // Back to the map for the next case.
    map->MyCameraMgr.get()->RoomReturn();
    // Both go: opened is what the next case compares, and open is what IsOpen answers from, so a
    // screen left there would still count as shown.
    ui.opened.clear();
    ui.open.clear();
    engine::World::Destroy(piece);
    harness.Frames(1);
    // Cleared last, so that events raised by the return to the map or by the extra frame are not
    // counted against the next case.
    notes.raised.clear();
  }
}

// A figure that only notes the taps it answers.
class TappedFigure : public Entity {
 public:
  void Onclick() override { ++taps; }
  int taps = 0;
};

TEST_F(TapRouting, ACoinPickupWinsOverAVisitorWhereverItLies) {
  const struct {
    const char* where;
    // The camera looks from z -20, so a smaller z is nearer: in the "behind" layout the visitor at
    // -1 lies in front of the coin at 1.
    float coinZ, visitorZ;
  } layouts[] = {{"in front", -1, 1}, {"behind", 1, -1}, {"on top", 0, 0}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.where);
    engine::GameObject* c = Put(layer::kCoin, "coin", layout.coinZ);
    c->AddComponent<MoneyScript>()->isTweenEnd = true;  // landed: a tap collects it
    engine::GameObject* v = Put(layer::kVisitor, "visitor", layout.visitorZ);
    auto* figure = v->AddComponent<TappedFigure>();
    // Nearer than both others in every layout, yet its layer comes later, so it must stay
    // unopened.
    engine::GameObject* hall = Put(layer::kRoom1, "hall", -2);
    notes.raised.clear();
    TapCentre();
    // A tap on the first hall raises this event too, so the count proves the coin's answer only
    // together with the room check below.
    EXPECT_EQ(notes.Count(EventUtil::onNotifyGuideEnd), 1) << "the coin answered";
    EXPECT_EQ(figure->taps, 0);
    EXPECT_EQ(Room(), 0) << "one tap, one action";
    for (engine::GameObject* o : {c, v, hall}) engine::World::Destroy(o);
    harness.Frames(1);
  }
  // The visitor alone does answer a tap, which shows that the zero above came from the coin's
  // precedence and not from a figure that cannot be hit.
  auto* figure = Put(layer::kVisitor, "visitor")->AddComponent<TappedFigure>();
  TapCentre();
  EXPECT_EQ(figure->taps, 1);
}

TEST_F(TapRouting, TheFirstHallRefusedDuringTheTutorialTriesNothingElse) {
  Put(layer::kRoom1, "hall");
  // Lies behind the first hall on a later layer; if a refusal let the search go on, this would
  // open room 2.
  Put(layer::kRoom2, "guest", 1);
  UserDataManager::IsCanEnterRoom = false;
  TapCentre();
  EXPECT_EQ(Room(), 0);
  EXPECT_EQ(notes.Count(EventUtil::onNotifyGuideEnd), 0);
}

TEST_F(TapRouting, NoTapWhenTwoFingersLiftOrTheFingerDraggedOrLandedOnTheInterface) {
  Put(layer::kRoom2, "guest");
  const engine::Vector2 at = Centre();
  // Each finger ends where it began, so there is no movement and the finger count alone must
  // refuse the tap.
  harness.Drag(at.x - 50, 1920 - at.y, at.x - 50, 1920 - at.y, 2, 2);  // two fingers either side of the centre
  EXPECT_EQ(Room(), 0) << "two fingers are never a tap";

  // The tap itself does not move; the flag stands for a drag in progress. It is lowered again
  // before the next check so that the interface alone refuses that tap.
  UserDataManager::IsDragCamera = true;
  TapCentre();
  EXPECT_EQ(Room(), 0) << "the lift that ends a drag";
  UserDataManager::IsDragCamera = false;

  ui.overInterface = true;
  TapCentre();
  EXPECT_EQ(Room(), 0) << "a tap on the interface";
}

TEST_F(TapRouting, ADutyPostOpensItsResultOnlyOnceTheDutyIsDone) {
  Put(layer::kTower1, "bell");
  DutyData& post = Save().Tower1Data();
  // A post holding a monk whose duty is not finished swallows the tap: no result and no choice of
  // monk. Once IsSuc is set, the same tap opens the result for post 1.
  post.IsHaveMonk = true;
  TapCentre();
  EXPECT_TRUE(ui.opened.empty()) << "the monk is still on duty";
  post.IsSuc = true;
  TapCentre();
  EXPECT_EQ(ui.opened, std::vector<ScreenRequest>{to_open::DutyEnd{1}});
  EXPECT_TRUE(Analytics("duty").empty()) << "reported only when a duty is started";
}

TEST_F(TapRouting, TheRescuePromptOpensTheRescueOnlyWhenOneCanStart) {
  struct Case {
    const char* what;
    bool monkTen;
    // Below 0 when no rescue runs, above 0 while one is under way, and 0 when one waits to be
    // claimed.
    float rescue;
    int retainers;
    bool opens;
    bool refused;  // toast "5193"
  } cases[] = {
      {"before the tenth bed", false, -1, 0, false, true},
      {"ready", true, -1, 7, true, false},
      {"a rescue under way", true, 120, 7, false, false},
      {"a rescue waiting to be claimed", true, 0, 7, false, false},
      {"every retainer held", true, -1, 8, false, false},
  };
  Put(layer::kNamed, std::string(map_names::kAddPeople));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each row; monks pushed for an earlier row would otherwise pile up and
    // change the counts.
    Save().SetMyUserData(UserData{});
    for (int id = 1; id <= (c.monkTen ? 10 : 9); ++id) Save().MonkDatas().push_back(MonkData(std::to_string(id), 1));
    // Retainers take ids from 11: seven fill 11 to 17 and leave room for one more, eight fill 11
    // to 18 and leave none to rescue.
    for (int i = 0; i < c.retainers; ++i) Save().MonkDatas().push_back(MonkData(std::to_string(11 + i), 2));
    Save().SetRoom12_saveCD(c.rescue);
    ui.opened.clear();
    ui.toasts.clear();
    TapCentre();
    EXPECT_EQ(ui.opened, c.opens ? std::vector<ScreenRequest>{to_open::SaveMonk{}} : std::vector<ScreenRequest>{});
    // Only the missing tenth monk earns a toast; the other refusals stay silent.
    EXPECT_EQ(ui.toasts, c.refused ? std::vector<std::string>{Localization::Get("5193")} : std::vector<std::string>{});
    harness.Frames(1);
  }
}

TEST_F(TapRouting, AStorySpotNotNamedByItsNumberIsRefused) {
  Put(layer::kStorySpot, "fountain");
  // The farm would open room 6 if the search went on past the spot whose name is no number.
  Put(layer::kFarm, "farm", 1);
  TapCentre();
  EXPECT_EQ(Room(), 0) << "the spot's layer still decides";
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"a story spot is named \"fountain\", not by a number 1 to 10"});
}

}  // namespace
