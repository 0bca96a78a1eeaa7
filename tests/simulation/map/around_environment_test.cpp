// The surroundings draw the save record: restored areas and mist covers, the looks of the
// rooms' equipment, fields and benches, the hall's monk and wooden fish, the dormitory's
// count and the rescue's stages; and they raise the map's HUD anchors at start-up.
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/skeleton_animation.h"
#include "engine/ui/world_text.h"
#include "frame/events/event_util.h"
#include "frame/save/room_equipment.h"
#include "map_fixture.h"
#include "simulation/figures/entity.h"
#include "simulation/map/around_environment.h"
#include "tables/farm_template.h"
#include "tables/map_names.h"
#include "tables/studio_template.h"

namespace {

// Each test changes the save record, calls one of the environment's Flush methods and then reads
// which objects are switched on; nothing is redrawn until a flush or an event asks for it. The
// scene is built by hand in SetUp with bare objects in place of the models, and handles to them
// are put into the environment's public fields. Equipment objects are missing until a test adds
// them with Slot or by hand. The last test also runs Init, which raises the HUD anchors and
// connects the redraws to events.
class Surroundings : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    root = engine::World::CreateObject("Environment");
    environment = root->AddComponent<AroundEnvironment>();
    // The index is the step number itself, so 25 places are needed to reach 24. Index 0 and 17 to
    // 22 stay empty, and the test of refused steps relies on that.
    environment->mRooms.resize(25);
    for (int index = 1; index <= 24; ++index)
      if (index <= 16 || index >= 23) environment->mRooms[static_cast<size_t>(index)] = Child(root, "Area" + std::to_string(index))->handle();
    auto* label = Child(root, "Room4Num")->AddComponent<engine::WorldText>();
    environment->room4Num = label->handle<engine::WorldText>();
    environment->room5muyu = Child(root, "Muyu")->handle();
    environment->room12SaveManBtn = Child(root, std::string(map_names::kAddPeople))->handle();
    environment->room12SaveMan = Child(root, "SaveMan")->handle();
    environment->room12SaveManHud = Child(root, "SaveManHud")->handle();
    engine::GameObject* post = Child(root, "Tower3");
    // The monk's figure is hung under this child, so it has to carry the name the environment
    // looks up.
    Child(post, std::string(map_names::kModel));
    environment->mTower3Trs = post->handle();
  }
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    return engine::World::CreateObject(name, parent);
  }
  // Only for indexes that SetUp gave an object, 1 to 16, 23 and 24; the result is used without a
  // null check.
  bool Active(int index) const { return environment->FindRoomGameObject(index)->activeSelf(); }
  void Own(std::vector<int> steps) {
    // Replaces the whole list rather than adding to it, then redraws at once.
    Save().SetUnlockRoomIds(std::move(steps));
    environment->FlushRooms();
  }
  // The room's equipment parent with slot `slot` holding one look per level.
  engine::GameObject* Slot(int roomId, int slot, const std::vector<std::string>& looks) {
    // The parent is created on the first call for a room and shared by its later slots, so all of
    // them are found under one object.
    engine::GameObject* parent = environment->EquipmentTrs[static_cast<size_t>(roomId)].get();
    if (!parent) {
      parent = Child(root, "Equipment" + std::to_string(roomId));
      environment->EquipmentTrs[roomId] = parent->handle();
    }
    // The child's name is the slot number, which is how the environment finds it.
    engine::GameObject* holder = Child(parent, std::to_string(slot));
    for (const std::string& look : looks) Child(holder, look);
    return holder;
  }
  static std::string ShownLooks(const engine::GameObject& holder) {
    std::string shown;
    // Names are joined with a space, so two looks shown at once would read as "a b". Comparing
    // with a single name thus also proves that the others are hidden, and an empty text means none
    // is shown.
    for (const auto& look : holder.children())
      if (look->activeSelf()) shown += (shown.empty() ? "" : " ") + look->name();
    return shown;
  }

  engine::GameObject* root = nullptr;
  AroundEnvironment* environment = nullptr;
};

// The covers work the other way round from the areas: they are on until their step is owned. The
// cases sit on both sides of each border, 7 and 8, then 13 and 14.
TEST_F(Surroundings, OwnedStepsAreRestoredAndTheMistLiftsAtStepsEightAndFourteen) {
  const struct {
    int owned;
    bool cover23, cover24;
  } cases[] = {{1, true, true}, {7, true, true}, {8, false, true}, {13, false, true}, {14, false, false}, {16, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    std::vector<int> steps;
    for (int step = 1; step <= c.owned; ++step) steps.push_back(step);
    Own(steps);
    for (int step = 1; step <= 16; ++step) EXPECT_EQ(Active(step), step <= c.owned) << "step " << step;
    EXPECT_EQ(Active(map_names::kCoverOfStep8), c.cover23);
    EXPECT_EQ(Active(map_names::kCoverOfStep14), c.cover24);
  }
}

TEST_F(Surroundings, AStepTheMapDoesNotHaveIsRefused) {
  // Steps 17 and 0 have no object. Each is reported once, and the valid steps beside them must
  // still be drawn.
  Own({1, 2, 17, 0});
  EXPECT_TRUE(Active(1));
  EXPECT_TRUE(Active(2));
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(Surroundings, ASlotShowsTheLookOfTheLevelInUse) {
  const std::vector<std::string> looks = {"room1_kings_1", "room1_kings_2", "room1_kings_3", "room1_kings_4", "room1_kings_5"};
  engine::GameObject* kings = Slot(1, 2, looks);
  engine::GameObject* cushion = Slot(1, 5, {"room1_cushion1_1", "room1_cushion1_2"});
  EquipmentData& slot = RoomEquipment(1)->at(2);
  // The level bought and the level in use differ on purpose; reading the wrong one would show
  // room1_kings_3.
  slot.unlockSecondaryNum = 3;
  slot.curSecondaryId = 2;
  environment->FlushEquipments(1);
  EXPECT_TRUE(kings->activeSelf());
  EXPECT_EQ(ShownLooks(*kings), "room1_kings_2") << "bought to level 3, showing level 2";
  EXPECT_FALSE(cushion->activeSelf()) << "nothing bought";
  // Slot 5 has a model but was not bought, so it is hidden without a message; the message for slot
  // 3 is about a missing model.
  EXPECT_FALSE(log.Contains("没找到:5"));
  EXPECT_TRUE(log.Contains("没找到:3")) << "a slot without a model is named and passed over";

  slot.curSecondaryId = 9;  // a level the table does not have
  environment->FlushEquipments(1);
  EXPECT_EQ(ShownLooks(*kings), "");
  // One error for the unknown level alone: the messages about slots without a model, logged in
  // both flushes, do not count as errors.
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Surroundings, FieldsAndBenchesShowTheLookOfTheirLevel) {
  engine::GameObject* parent = Child(root, "Fields");
  environment->EquipmentTrs[6] = parent->handle();
  std::vector<engine::GameObject*> fields;
  for (int n = 1; n <= 4; ++n) {
    engine::GameObject* field = Child(parent, std::to_string(n));
    // Looks are named after the table's sprites, since the environment picks them by that name.
    for (const int level : {1, 2, 4}) Child(field, std::string(FarmTemplate::Tem(level)->sprite));
    fields.push_back(field);
  }
  // The records are keyed by the field's number from 1, while the vector of objects starts at 0,
  // so record 3 belongs to fields[2].
  Save().FarmFieldDatas()[3].lv = 2;
  Save().FarmFieldDatas()[4].lv = 99;
  environment->FlushEquipments(6);
  // Field 1 was never written to, so this also checks that a new record starts at level 1.
  EXPECT_EQ(ShownLooks(*fields[0]), FarmTemplate::Tem(1)->sprite);
  EXPECT_EQ(ShownLooks(*fields[2]), FarmTemplate::Tem(2)->sprite);
  EXPECT_EQ(ShownLooks(*fields[3]), "") << "a level without a row shows no look";

  engine::GameObject* studio = Child(root, "Benches");
  environment->EquipmentTrs[8] = studio->handle();
  engine::GameObject* bench = Child(studio, "2");
  for (const int level : {1, 2, 3, 4}) Child(bench, std::string(StudioTemplate::Tem(level)->sprite));
  Save().WorkbenchDatas()[2].lv = 3;
  environment->FlushEquipments(8);
  EXPECT_EQ(ShownLooks(*bench), StudioTemplate::Tem(3)->sprite);
}

// The countdown tells the stages apart: -1 means no rescue has begun, a positive value that one is
// running, and 0 that it has ended. The man is shown before and after, the prompt only before.
// With eight retainers both stay hidden, although the countdown is still -1.
TEST_F(Surroundings, TheRescueShowsItsPromptAndItsManByStage) {
  const struct {
    const char* stage;
    int retainers;
    float cd;
    bool prompt, man;
  } stages[] = {{"none yet", 7, -1, true, true}, {"under way", 7, 120, false, false}, {"ended", 7, 0, false, true},
                {"all held", 8, -1, false, false}};
  for (const auto& s : stages) {
    SCOPED_TRACE(s.stage);
    // A fresh record for each case; otherwise the retainers of the earlier cases would add up and
    // soon pass eight.
    Save().SetMyUserData(UserData{});
    // The numbers run from 11, so eight retainers end at 18.
    for (int i = 0; i < s.retainers; ++i) Save().MonkDatas().push_back(MonkData(std::to_string(11 + i), 2));
    Save().SetRoom12_saveCD(s.cd);
    environment->FlushRoom12SaveManState();
    EXPECT_EQ(environment->room12SaveManBtn.get()->activeSelf(), s.prompt);
    EXPECT_EQ(environment->room12SaveMan.get()->activeSelf(), s.man);
  }
}

TEST_F(Surroundings, TheDormitoryCountsItsFreeMonksOnceItIsRestored) {
  engine::WorldText* label = environment->room4Num.get();
  Own({1});
  // Without step 2 the label is switched off as a whole, whatever its text.
  environment->FlushRoom4Num();
  EXPECT_FALSE(label->gameObject().activeSelf());
  Own({1, 2});
  for (int id = 1; id <= 3; ++id) Save().MonkDatas().push_back(MonkData(std::to_string(id), 1));
  // The third monk rests, so two of three are free, which gives "2/3".
  Save().MonkDatas()[2].state = MonkData::kResting;
  // Made with 2 as its second value, unlike the three above; counted by mistake, it would turn the
  // total into 4.
  Save().MonkDatas().push_back(MonkData("11", 2));
  environment->FlushRoom4Num();
  EXPECT_TRUE(label->gameObject().activeSelf());
  EXPECT_EQ(label->text(), "2/3");
}

TEST_F(Surroundings, TheHallsPostShowsItsMonkAndTheWoodenFishOnlyWithoutOne) {
  // A monk figure as the game makes them, here turned away and walking.
  for (const char* folder : {"Prefabs", "Skeletons"}) std::filesystem::create_directories(engine::Resources::Root() / folder);
  std::ofstream(engine::Resources::Root() / "Skeletons" / "hall_monk.json")
      << R"({"animations": {"actor_idle": 1, "actor_read": 2, "actor_walk": 1, "actor_walk_b": 1}})";
  // The figure starts with its front off and its back on, both walking, so the checks below pass
  // only if the environment turns it round and changes the animation itself.
  std::ofstream(engine::Resources::Root() / "Prefabs" / "role_monk7.json") << R"({"name": "role_monk7", "layer": 11,
    "components": [{"type": "Customer", "m_animator": "Front", "m_animator_back": "Back"}, {"type": "BoxCollider"}],
    "children": [{"name": "Front", "active": false, "components": [{"type": "SkeletonAnimation", "skeleton": "hall_monk", "animation": "actor_walk"}]},
                 {"name": "Back", "components": [{"type": "SkeletonAnimation", "skeleton": "hall_monk", "animation": "actor_walk_b"}]}]})";
  engine::GameObject* model = environment->mTower3Trs.get()->Find(map_names::kModel);
  // A reference into the save record: the writes below change the post directly, and each needs a
  // flush to be seen.
  DutyData& post = Save().Temple1Data();

  // The fish has its own flush, apart from the figure's, so the test calls both when the post
  // changes.
  environment->FlushMuyuState();
  EXPECT_TRUE(environment->room5muyu.get()->activeSelf());

  post.IsHaveMonk = true;
  post.MonkId = 7;
  post.IsDoing = true;
  environment->FlushTowerModel();
  ASSERT_EQ(model->children().size(), 1u);
  const engine::GameObject& figure = *model->children()[0];
  EXPECT_FALSE(figure.GetComponent<engine::BoxCollider>()->enabled()) << "the figure cannot be tapped";
  const auto* monk = figure.GetComponent<Entity>();
  EXPECT_TRUE(monk->animator_->gameObject().activeSelf());
  EXPECT_FALSE(monk->animator_back_->gameObject().activeSelf()) << "seen only from the front";
  EXPECT_EQ(monk->animator_->CurrentAnimation(), "actor_read") << "reading while the duty runs";
  environment->FlushMuyuState();
  EXPECT_FALSE(environment->room5muyu.get()->activeSelf());

  post.IsDoing = false;
  environment->FlushTowerModel();
  // One frame runs before the children are counted, so that a figure removed only at the end of a
  // frame is gone by then.
  harness.Frames(1);
  ASSERT_EQ(model->children().size(), 1u);
  EXPECT_EQ(model->children()[0]->GetComponent<Entity>()->animator_->CurrentAnimation(), "actor_idle")
      << "idle once the duty is over";

  post.IsHaveMonk = false;
  environment->FlushTowerModel();
  harness.Frames(1);
  EXPECT_TRUE(model->children().empty());

  post.IsHaveMonk = true;
  // Just below the range, just above it, and a negative number. The post still claims to have a
  // monk, so it is the number alone that is refused, with one error each.
  for (const int id : {0, 19, -2}) {
    post.MonkId = id;
    environment->FlushTowerModel();
  }
  harness.Frames(1);
  EXPECT_TRUE(model->children().empty()) << "only monks 1 to 18 have a figure";
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(Surroundings, StartUpRaisesTheAnchorsInOrderAndListensUntilTheSceneGoes) {
  struct Anchors {
    std::vector<std::string> seen;
    void Tower(engine::Transform* anchor, int post) { seen.push_back("tower " + std::to_string(post) + " " + anchor->gameObject().name()); }
    void Room(engine::Transform* anchor, int room) { seen.push_back("room " + std::to_string(room) + " " + anchor->gameObject().name()); }
    void Rescue(engine::Transform* anchor) { seen.push_back("rescue " + anchor->gameObject().name()); }
  } anchors;
  // The listeners are registered before Init because the anchors are raised during that call;
  // registered later, they would miss them.
  EventMgr::Register(EventUtil::onShowHudTower, &anchors, &Anchors::Tower);
  EventMgr::Register(EventUtil::onShowHudRoom, &anchors, &Anchors::Room);
  EventMgr::Register(EventUtil::onShowRoom12Hud, &anchors, &Anchors::Rescue);
  environment->Init();
  // Room numbers and area numbers differ: the anchor for room 6, for example, is the area of step
  // 4. The list is compared whole, so the order counts too.
  EXPECT_EQ(anchors.seen, (std::vector<std::string>{"tower 1 Area5", "tower 2 Area7", "tower 3 Tower3", "room 6 Area4",
                                                    "room 5 Area9", "room 7 Area10", "room 8 Area12", "rescue SaveManHud"}));

  Own({1});
  // Written straight into the list, not through Own, which would redraw by itself; area 2 can then
  // appear only through the event.
  Save().UnlockRoomIds().push_back(2);
  EventMgr::Notify(EventUtil::onFlushAroundEnvironment_room);
  EXPECT_TRUE(Active(2)) << "redrawn on its event";
  engine::World::Destroy(root);
  // The frame lets the destruction finish before the events are sent, so a listener left behind
  // would be called on an object that is gone.
  harness.Frames(1);
  EventMgr::Notify(EventUtil::onFlushAroundEnvironment_room);  // nobody left to answer
  EventMgr::Notify(EventUtil::onEquipmentsChange, 1);
}

}  // namespace
