// The play rooms' points and lines, and the monk figures of the dormitory and the side
// courtyard drawn by their monks' saved states.
#include "engine/skeleton_animation.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/equipment_data.h"
#include "frame/save/monk_data.h"
#include "simulation/map/room12_mgr.h"
#include "simulation/map/room4_mgr.h"
#include "tests/simulation/figures/visit_fixture.h"

namespace {

// Usable points come from the room's equipment record, so each test writes that record first and
// then asks the room what it makes of it.
class PlayRooms : public VisitTest {
 protected:
  // Exactly these slots of the room bought, whatever a new record starts with.
  static void BuyOnly(int roomId, const std::vector<int>& slots) {
    for (EquipmentData& slot : *RoomEquipment(roomId)) slot.unlockSecondaryNum = 0;
    Buy(roomId, slots);
  }
};

// Slots do not simply add up. In room 1, slots 5, 6 and 7 open one point each and slot 2 raises
// the three to eight, yet without slot 5 nothing is usable. Room 13 likewise depends on slot 1:
// five other slots without it give 0.
TEST_F(PlayRooms, TheEquipmentBoughtDecidesHowManyOfTheFirstPointsMayBeUsed) {
  struct Case {
    int room;
    std::vector<int> bought;
    int usable;
  } const cases[] = {
      {1, {}, 0},
      {1, {5}, 1},
      {1, {5, 6}, 2},
      {1, {5, 6, 7}, 3},
      {1, {2, 5, 6, 7}, 8},
      {1, {2, 6, 7}, 0},  // slot 5 comes last and wins
      {5, {}, 0},
      {5, {1}, 3},
      {5, {1, 2}, 6},
      {5, {1, 2, 3}, 8},
      {13, {2, 3, 4, 5, 6}, 0},
      {13, {1}, 1},
      {13, {1, 2, 3}, 3},
      {13, {1, 2, 3, 4, 5, 6}, 8},
      {9, {}, 1},  // the other rooms use every point
  };
  for (const Case& c : cases) {
    BuyOnly(c.room, c.bought);
    RoomWithPlay* room = Room(c.room);
    // Counts the usable points again from the record just written. No point has been taken yet, so
    // the room may be full only when none is usable.
    room->Init();
    EXPECT_EQ(room->IsFull(), c.usable == 0) << "room " << c.room << ", " << c.bought.size() << " slots";
    EXPECT_EQ(room->mCurPointNum, c.usable) << "room " << c.room << ", " << c.bought.size() << " slots";
  }
}

TEST_F(PlayRooms, ARoomIsFullOnceEachUsablePointIsTakenWhateverThePointsBeyond) {
  // Two usable points, as in the third row of the table above, out of the eight the room has.
  BuyOnly(1, {5, 6});
  RoomWithPlay* room = Room(1);
  EXPECT_EQ(room->TryGetPoint(), 0);
  EXPECT_FALSE(room->IsFull());
  EXPECT_EQ(room->TryGetPoint(), 1);
  EXPECT_TRUE(room->IsFull());
  room->ResetPoint(0);
  EXPECT_FALSE(room->IsFull());
  // Indices run from 0 to 7, so 8 is the first past the end. Indices out of range must be ignored
  // and leave the taken points as they are.
  for (int ignored : {-1, 8, 99}) room->ResetPoint(ignored);
  EXPECT_EQ(room->TryGetPoint(), 0);
  // TryGetPoint does not stop at the usable count: it hands out 2 to 7 although only two points
  // are usable. The limit lies in IsFull, which a caller has to ask first. Point 1 is still taken
  // from above, so the loop starts at 2.
  for (int i = 2; i < 8; ++i) EXPECT_EQ(room->TryGetPoint(), i);
  EXPECT_EQ(room->TryGetPoint(), -1) << "every point taken";
}

TEST_F(PlayRooms, APlaceInTheLineStandsItsStepsBehindTheHead) {
  RoomWithPlay* room = Room(1);
  const engine::Vector3 head = room->LineTopTrs->transform().position();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(room->Register(nullptr), i);
  // With five done, ticket 5 heads the line and ticket 7 stands 7 - 5 = 2 places behind it, which
  // is what the offset of -0.8 and -0.6 amounts to. Ticket 4 would come out negative and is held
  // at the head.
  room->doneCount_ = 5;
  const engine::Vector3 place = room->GetTargetPos(7);
  EXPECT_NEAR(place.x - head.x, -0.8f, 1e-5f);
  EXPECT_NEAR(place.y - head.y, -0.6f, 1e-5f);
  EXPECT_EQ(room->GetTargetPos(4), head) << "a ticket already in stands at the head";
  EXPECT_TRUE(room->IsQueneTop(5));
  EXPECT_FALSE(room->IsQueneTop(6));
}

// Builds bare rooms by hand, fills the save with monks and reads back how FlushMonks poses the
// figures. A figure is tied to its monk by its place under the parent: child 0 is monk 1 in the
// dormitory and monk 11 in the courtyard.
class MonkRooms : public VisitTest {
 protected:
  // A room's figures, each a Customer with a front, a back and an anchor.
  template <class Mgr>
  Mgr* MonkRoom(const char* name, int figures) {
    engine::GameObject* object = engine::World::CreateObject(name);
    auto* room = object->AddComponent<Mgr>();
    engine::GameObject* parent = engine::World::CreateObject("Monks", object);
    room->monkTrs_ = parent->handle();
    for (int i = 0; i < figures; ++i) {
      engine::GameObject* figureObject = engine::World::CreateObject("Monk" + std::to_string(i), parent);
      auto* figure = figureObject->AddComponent<Customer>();
      figure->animator_ = Skeleton("Front", figureObject);
      figure->animator_back_ = Skeleton("Back", figureObject);
      figure->MyHudTrs = engine::World::CreateObject("Hud", figureObject)->handle();
      // Hidden to begin with, so a figure seen active later was shown by FlushMonks.
      figureObject->SetActive(false);
    }
    return room;
  }
  static engine::Handle<engine::SkeletonAnimation> Skeleton(const char* name, engine::GameObject* parent) {
    auto* skeleton = engine::World::CreateObject(name, parent)->AddComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonName("visitor_fixture");
    return skeleton->handle<engine::SkeletonAnimation>();
  }
  static Customer& FigureOf(MonkRoomMgr& room, int index) {
    return *room.monkTrs_->GetChild(index)->GetComponent<Customer>();
  }
  // Monks of the type from number `first` on, each in the state given for it.
  static void Monks(int type, int first, std::vector<int> states) {
    std::vector<MonkData>& monks = Save().MonkDatas();
    // A monk's number is its index in the vector, with entry 0 as filler. After monks 1 and 2 the
    // size is 3, and a call with first = 11 pads it to 11 so that the next one lands on index 11.
    // Calls must go in rising order, since a lower first cuts off the monks above it.
    monks.resize(static_cast<size_t>(first));
    for (size_t i = 0; i < states.size(); ++i) {
      MonkData& monk = monks.emplace_back(std::to_string(first + static_cast<int>(i)), type);
      monk.state = states[i];
    }
  }
  // What a figure looks like at one moment, copied out so that a case can state it in one row. The
  // state here is the animation's, not the monk's saved number.
  struct Pose {
    bool shown;
    bool front;
    AnimatorControllerType state;
    engine::Vector3 euler;
  };
  static Pose PoseOf(Customer& figure) {
    return {figure.gameObject().activeSelf(), figure.animator_->gameObject().activeSelf(),
            figure.curAnimatorControllerType_, figure.transform().localEulerAngles()};
  }
};

TEST_F(MonkRooms, AtStartUpEveryFigureShowsAndGetsItsRestWidgetByItsMonksNumber) {
  struct Widgets {
    void Show(engine::Transform* anchor, int number) {
      // Only calls that bring an anchor are noted, so a figure without one would leave a gap in
      // the numbers.
      if (anchor) numbers.push_back(number);
    }
    std::vector<int> numbers;
  } widgets;
  EventMgr::Register(EventUtil::onShowHudMonk, &widgets, &Widgets::Show);
  Room4Mgr* dormitory = MonkRoom<Room4Mgr>("Room4", 10);
  Room12Mgr* courtyard = MonkRoom<Room12Mgr>("Room12", 8);
  // With true, figures show and widgets are asked for though this test saved no monks. The
  // dormitory goes first, which gives 1 to 10 and then 11 to 18.
  dormitory->FlushMonks(true);
  courtyard->FlushMonks(true);
  EXPECT_EQ(widgets.numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(FigureOf(*dormitory, i).gameObject().activeSelf()) << "figure " << i;
}

TEST_F(MonkRooms, TheDormitoryDrawsEachMonkByItsStateAndTurnsTheFarSidesMonks) {
  using S = AnimatorControllerType;
  Room4Mgr* dormitory = MonkRoom<Room4Mgr>("Room4", 10);
  // Monks 1 to 8: free, busy, resting, free, free, free, resting, busy; no monk 9 or 10.
  Monks(1, 1, {0, 1, 2, 0, 0, 0, 2, 1});
  dormitory->FlushMonks(false);
  struct Case {
    int monk;
    Pose pose;
  } const cases[] = {
      {1, {true, true, S::Sit, {0, 0, 0}}},
      {2, {false, true, S::Idle, {0, 0, 0}}},
      {3, {true, false, S::sleep, {0, 0, 0}}},    // resting, from the back, not turned
      {6, {true, false, S::Sit, {0, 180, 0}}},    // the far side: from the back, mirrored
      {7, {true, true, S::sleep, {0, 0, -300}}},  // resting on the far side: lying turned
      {9, {false, true, S::Idle, {0, 0, 0}}},     // no monk yet
  };
  for (const Case& c : cases) {
    const Pose pose = PoseOf(FigureOf(*dormitory, c.monk - 1));
    EXPECT_EQ(pose.shown, c.pose.shown) << "monk " << c.monk;
    // For a hidden figure only the hiding matters, so the remaining fields of rows 2 and 9 are
    // never compared.
    if (!c.pose.shown) continue;
    EXPECT_EQ(pose.front, c.pose.front) << "monk " << c.monk;
    EXPECT_EQ(pose.state, c.pose.state) << "monk " << c.monk;
    EXPECT_NEAR(pose.euler.y, c.pose.euler.y, 1e-3f) << "monk " << c.monk;
    // Compared as plain numbers: -300 is the same turn as 60 degrees, but it has to read back as
    // -300.
    EXPECT_NEAR(pose.euler.z, c.pose.euler.z, 1e-3f) << "monk " << c.monk;
  }
}

TEST_F(MonkRooms, TheCourtyardShowsRetainersOnlyAndLaysTheRestingOnesFrontUpUnturned) {
  Room12Mgr* courtyard = MonkRoom<Room12Mgr>("Room12", 8);
  Monks(1, 1, {0, 0});  // monks of the dormitory, not retainers
  // Numbers 11 and 12, one free and one resting, fall on the courtyard's figures 0 and 1. Figure 2
  // would be number 13, which the save does not hold.
  Monks(2, 11, {0, 2});
  courtyard->FlushMonks(false);
  EXPECT_EQ(PoseOf(FigureOf(*courtyard, 0)).state, AnimatorControllerType::Sit);
  const Pose resting = PoseOf(FigureOf(*courtyard, 1));
  EXPECT_EQ(resting.state, AnimatorControllerType::sleep);
  EXPECT_TRUE(resting.front);
  EXPECT_EQ(resting.euler, (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(FigureOf(*courtyard, 2).gameObject().activeSelf()) << "no retainer 13 yet";
}

}  // namespace
