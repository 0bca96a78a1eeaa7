// A guest in a guest room: in on the entry tile, a tile every fifth of a second along the
// board's path, onto the bed, asleep for the sleeping time, up onto the floor beside it to
// pay in area 20 and out; back to the entry while the edit bar is open; the bed kept while
// someone lies on it; the same pooled figure starting again at the entry.
#include "engine/frame_loop.h"
#include "engine/time.h"
#include "guest_room_fixture.h"
#include "simulation/figures/customer_behaviour_mgr.h"

namespace {

// Every test starts on a built 18 by 18 board with the room's pieces placed and the way from entry
// to bed open. Timings are read off the engine clock, so expected durations are worked out from
// tiles and seconds, not from frame counts.
class GuestVisits : public GuestRoomTest {
 protected:
  void SetUp() override {
    GuestRoomTest::SetUp();
    // Has to follow the base SetUp, which registers the board with the map and sets the parent of
    // the pieces that BuildBoard fills and places.
    BuildBoard(18);
  }
  // A visitor sent from the temple door, once it has come in on the room's entry tile.
  Customer* GuestOnTheEntry() {
    // The visitor is sent on to room 1 but must end up in room 2, and it is returned only once
    // isSpawn is set, so callers can read tileFrom straight away. The checks are EXPECT because
    // gtest's ASSERT cannot be used in a function that returns a value.
    Customer* guest = VisitorAtDoor();
    guest->ArriveToRoom(1);
    EXPECT_EQ(guest->RoomId, kRoom) << "a free guest room comes first";
    EXPECT_TRUE(harness.StepUntil([&] { return Stay(*guest).isSpawn; }, 60 * 30));
    return guest;
  }
  static PlayInTileRoom& Stay(Customer& guest) { return guest.Behaviours()->playInTileRoom(); }
  // A standing figure's z repeats its y, so whoever stands lower on the screen is nearer the
  // camera and drawn in front. Tile positions must go through this before being compared with a
  // figure's.
  static engine::Vector3 Standing(engine::Vector3 at) { return {at.x, at.y, at.y}; }
  void OpenEditBar() { ui.Open(to_open::RoomEdit{{}, {}, kRoom}); }
};

TEST_F(GuestVisits, AGuestWalksATileAFifthOfASecondGetsOntoTheBedSleepsAndPaysAreaTwenty) {
  Customer* guest = GuestOnTheEntry();
  EXPECT_EQ(Stay(*guest).tileFrom.get(), Tile(GameBoard::kInPoint));
  // Read before the walk, as it gives the expected duration: at 0.2 s a tile, a distance of 10
  // means 2 s. More than 5 tiles means over a second of walking, so the look taken after 0.1 s
  // surely falls within it.
  const int tiles = Tile(GameBoard::kInPoint)->distance;
  ASSERT_GT(tiles, 5);
  const float start = engine::Time::time();
  harness.Seconds(0.1f);
  EXPECT_EQ(guest->curAnimatorControllerType_, AnimatorControllerType::Run);
  EXPECT_FALSE(guest->animator_->gameObject().activeSelf()) << "walking in, its back to us";
  ASSERT_TRUE(harness.StepUntil([&] { return Stay(*guest).isArrive; }, 60 * 30));
  EXPECT_NEAR(engine::Time::time() - start, 0.2f * static_cast<float>(tiles), 0.03f);
  EXPECT_EQ(Stay(*guest).tileFrom.get(), Tile(Destination()));

  // The change to the bed pose shows a frame after isArrive, so the pose and position are read
  // only now.
  harness.Frames(1);
  EXPECT_EQ(guest->curAnimatorControllerType_, AnimatorControllerType::Sit);
  const engine::Vector3 bedAt = bed->transform().position(), on = guest->transform().position();
  EXPECT_FLOAT_EQ(on.x, bedAt.x);
  EXPECT_FLOAT_EQ(on.y, bedAt.y + 0.2f);
  // By the standing rule, a figure 0.2 higher than the bed would also get a z 0.2 greater and
  // vanish behind it. On the bed its depth must therefore be set apart from its height.
  EXPECT_LT(on.z, bedAt.y) << "drawn over the bed";
  EXPECT_EQ(guest->transform().localEulerAngles(), (engine::Vector3{0, 180, 0})) << "the bed stands unturned";
  EXPECT_TRUE(GlobalManager::instance().GetIsRoomBedWorkingById(kRoom));
  const float onTheBed = engine::Time::time();
  ASSERT_TRUE(harness.StepUntil([&] { return guest->curAnimatorControllerType_ == AnimatorControllerType::Play; }, 60 * 5));
  EXPECT_NEAR(engine::Time::time() - onTheBed, 1.333f, 0.03f);
  const float asleep = engine::Time::time();
  ASSERT_TRUE(harness.StepUntil([&] { return !LyingCoins(*entrance).empty(); }, 60 * 40));
  EXPECT_NEAR(engine::Time::time() - asleep, 30, 0.05f);
  EXPECT_EQ(LyingCoins(*entrance)[0]->MyAreaId, 20);
  EXPECT_FALSE(GlobalManager::instance().GetIsRoomBedWorkingById(kRoom));
  EXPECT_EQ(Save().TotalCustomerNum(), 1);
  EXPECT_EQ(Save().Daily_customerNum(), 1);
  // GuestOnTheEntry waits for this flag. Left set on a pooled figure, it would end that wait
  // before the next visit had begun.
  EXPECT_FALSE(Stay(*guest).isSpawn) << "ready for the figure's next visit";
}

// Paying on the bed, he stood up on it and walked off through his own coin.
TEST_F(GuestVisits, AGuestPaysStandingOnTheFloorWhereHisWalkEndedWithTheCoinAsideFromHisWayOut) {
  Customer* guest = GuestOnTheEntry();
  ASSERT_TRUE(harness.StepUntil([&] { return !LyingCoins(*entrance).empty(); }, 60 * 40));
  // Taken on the very step the coin appears, before he has walked away from the spot where he
  // paid.
  const engine::Vector3 stands = guest->transform().position();
  const engine::Vector3 floor = Tile(Destination())->transform().position();
  EXPECT_EQ(stands, Standing(floor)) << "off the bed, on the tile beside it";
  MoneyScript* dropped = LyingCoins(*entrance)[0];
  ASSERT_TRUE(harness.StepUntil([&] { return dropped->isTweenEnd; }, 60 * 5)) << "the coin lands";
  const engine::Vector3 coin = dropped->transform().position();
  const float entryX = Tile(GameBoard::kInPoint)->transform().position().x;
  // The sign pointing away from the entry. Standing at x 198 with the entry at 201, he leaves to
  // the right, so away is -1, and a coin at 197.3 gives (197.3 - 198) * -1 = 0.7, which passes.
  const float away = stands.x < entryX ? -1.0f : 1.0f;
  EXPECT_GT((coin.x - stands.x) * away, 0.5f) << "on his far side from the way out, clear of his figure";
  EXPECT_LT(coin.y, stands.y + 0.3f) << "at his feet, never up at his face";
}

TEST_F(GuestVisits, ALongFrameTakesTheGuestSeveralTilesAtOnce) {
  Customer* guest = GuestOnTheEntry();
  GameTile* entry = Tile(GameBoard::kInPoint);
  // Puts him back at the start of the entry tile, so the single frame below is the whole walk. Its
  // 0.45 s covers two tiles of 0.2 s and leaves 0.05, which shows that progress holds leftover
  // seconds and not a fraction of a tile.
  Stay(*guest).SpawnOn(entry);
  engine::FrameLoop::Step(0.45f);
  EXPECT_EQ(Stay(*guest).tileFrom.get(), entry->nextOnPath->nextOnPath);
  EXPECT_NEAR(Stay(*guest).progress, 0.05f, 1e-4);
}

TEST_F(GuestVisits, TheEditBarSendsAWalkingGuestBackToTheEntryAndClosedItWalksThePathAsItIsNow) {
  Customer* guest = GuestOnTheEntry();
  harness.Seconds(1);
  ASSERT_NE(Stay(*guest).tileFrom.get(), Tile(GameBoard::kInPoint));
  OpenEditBar();
  harness.Frames(2);
  EXPECT_EQ(Stay(*guest).tileFrom.get(), Tile(GameBoard::kInPoint));
  EXPECT_EQ(guest->transform().position(), Standing(Tile(GameBoard::kInPoint)->transform().position()));
  harness.Seconds(1);
  EXPECT_EQ(guest->transform().position(), Standing(Tile(GameBoard::kInPoint)->transform().position())) << "it waits";
  ui.Close(Screen::RoomEdit);
  // Half a second is two and a half tiles, hence the second tile after the entry. The expected
  // tile is looked up only after the bar closes, from the path as it then stands.
  harness.Seconds(0.5f);
  EXPECT_EQ(Stay(*guest).tileFrom.get(), Tile(GameBoard::kInPoint)->nextOnPath->nextOnPath);
}

TEST_F(GuestVisits, AGuestOnTheBedSleepsOnThroughTheEditBarAndTheBedCannotBePickedUp) {
  Customer* guest = GuestOnTheEntry();
  ASSERT_TRUE(harness.StepUntil([&] { return guest->curAnimatorControllerType_ == AnimatorControllerType::Play; }, 60 * 30));
  GlobalManager::instance().BeInRoomNow = kRoom;
  harness.LongPressAt(ScreenOf(bed->transform().position()), 1);
  EXPECT_EQ(ui.LastToast(), Localization::Get("5085"));
  EXPECT_FALSE(ui.IsOpen(Screen::RoomEdit));
  EXPECT_EQ(bed->CurGameTile, nullptr);
  // Unlike a walking guest, one who has arrived is not sent back: the state and isArrive must both
  // outlast the open bar.
  OpenEditBar();
  harness.Seconds(1);
  EXPECT_EQ(guest->curAnimatorControllerType_, AnimatorControllerType::Play);
  EXPECT_TRUE(Stay(*guest).isArrive);
}

TEST_F(GuestVisits, ThePooledFigureStartsItsNextVisitAtTheEntryAndFacesTheTurnedBed) {
  Customer* guest = GuestOnTheEntry();
  ASSERT_TRUE(harness.StepUntil([&] { return !guest->gameObject().activeSelf(); }, 60 * 90));
  // Turned between the visits, so the second must read the record afresh: 180 degrees for the
  // unturned bed, 0 for the turned one.
  Slot(1).isRotate = true;
  Customer* again = GuestOnTheEntry();
  ASSERT_EQ(again, guest) << "the same figure out of the pool";
  EXPECT_EQ(Stay(*again).tileFrom.get(), Tile(GameBoard::kInPoint));
  EXPECT_FALSE(Stay(*again).isArrive);
  ASSERT_TRUE(harness.StepUntil([&] { return again->curAnimatorControllerType_ == AnimatorControllerType::Sit; }, 60 * 30));
  EXPECT_EQ(again->transform().localEulerAngles(), (engine::Vector3{0, 0, 0}));
  const float onTheBed = engine::Time::time();
  // The first visit's coin is still lying there, so only a second one marks the end of this visit.
  ASSERT_TRUE(harness.StepUntil([&] { return !LyingCoins(*entrance).empty() && LyingCoins(*entrance).size() == 2; }, 60 * 40));
  EXPECT_NEAR(engine::Time::time() - onTheBed, 1.333f + 30, 0.06f);
}

TEST_F(GuestVisits, AGuestWhoseEntryLeadsNowhereWaitsOnItUntilAPathExists) {
  // Kept before the tile is emptied, because Destination() returns -1 once the board has none.
  const int destination = Destination();
  board->ToggleEmpty(Tile(destination));
  ASSERT_EQ(Tile(GameBoard::kInPoint)->nextOnPath, nullptr);
  Customer* guest = GuestOnTheEntry();
  harness.Seconds(2);
  EXPECT_EQ(guest->transform().position(), Standing(Tile(GameBoard::kInPoint)->transform().position()));
  EXPECT_FALSE(Stay(*guest).isArrive);
  // Restoring the destination gives the entry a next tile again, and the waiting guest must set
  // off without being spawned anew.
  board->ToggleDestination(Tile(destination));
  ASSERT_TRUE(harness.StepUntil([&] { return Stay(*guest).isArrive; }, 60 * 30));
}

}  // namespace
