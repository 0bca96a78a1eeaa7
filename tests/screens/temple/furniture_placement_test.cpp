// Moving and turning the guest rooms' furniture: the long press that opens the edit bar,
// the drag that snaps to the nearest fitting anchor, the footprint's colours, and what
// confirming, cancelling, turning and storing a piece do to the board and the record.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/ui/button.h"
#include "screens/temple/ui_room_edit_panel.h"
#include "tests/screens/support/with_screens.h"
#include "tests/simulation/figures/guest_room_fixture.h"

namespace {

// Drives the room's pieces with injected touches and reads the result from the board's tiles, the
// edit bar and the saved slots. A hold of half a second starts an edit, which empties the piece's
// old footprint; the drag then moves the piece and its colours, and BtnOK writes the slot and the
// new walls. A tile index is row * 18 + column with row 0 at the bottom. A piece covers its width
// rightward and its height downward from its anchor, the tile at its upper left.
class Placement : public WithScreens<GuestRoomTest> {
 protected:
  void SetUp() override {
    WithScreens::SetUp();
    // The table is saved at anchor 110, row 6 and column 2, so it covers rows 4 to 6 of columns 2
    // to 4. The tests below count on that as its starting place.
    Place(2, 110);
    BuildBoard(18);
    GlobalManager::instance().BeInRoomNow = kRoom;
    EventMgr::Register(EventUtil::onEquipmentsChange, environment, &AroundEnvironment::FlushEquipments);
  }
  void TearDown() override {
    // Taken off before the base teardown, so that no later event calls into an environment that is
    // gone.
    EventMgr::Unregister(EventUtil::onEquipmentsChange, environment, &AroundEnvironment::FlushEquipments);
    WithScreens::TearDown();
  }

  // The finger goes down on the piece, stays for `seconds`, and is lifted.
  void Press(DragGameobject& piece, float seconds) { harness.LongPressAt(ScreenOf(piece.transform().position()), seconds); }
  // The finger goes down on the piece, is held `seconds`, then moves to `to` (a world
  // point) and is lifted there.
  void HoldAndDrag(DragGameobject& piece, float seconds, engine::Vector3 to) {
    engine::Input::InjectTouchDown(0, ScreenOf(piece.transform().position()));
    harness.Seconds(seconds);
    // `from` is read again in each step, after the piece may have snapped to an anchor, so a step
    // covers step/10 of the way still left and the steps are uneven. The tenth has the factor 1
    // and lands exactly on `to`, where the finger is lifted.
    for (int step = 1; step <= 10; ++step) {
      const engine::Vector3 from = piece.transform().position();
      engine::Input::InjectTouchMove(0, ScreenOf(from + (to - from) * (static_cast<float>(step) / 10)));
      harness.Frames(1);
    }
    engine::Input::InjectTouchUp(0, ScreenOf(to));
    harness.Frames(1);
  }
  // The point where a piece moved to the anchor stands.
  engine::Vector3 CentreAt(const DragGameobject& piece, int index) const {
    // The centre is worked out from the piece's present width and height, so for an oblong piece
    // the same anchor gives another point once it is turned.
    return board->GetDragGameobjectCenterPos(index, piece.XLength(), piece.YLength());
  }
  static UIRoomEditPanel* Bar() { return PanelManager::instance().Get<UIRoomEditPanel>(); }
  static void PressOnBar(const char* button) {
    // A failed ASSERT leaves only this helper; the test that called it goes on with its next line.
    ASSERT_NE(Bar(), nullptr);
    Bar()->Control<engine::Button>(std::string("Offset/Btns/") + button)->Press();
  }
  std::vector<int> Marked(const char* mark) const {
    std::vector<int> found;
    // The indices come out in the order of board->tiles, which has to be index order for the
    // comparison with Footprint to hold. activeSelf reads the mark's own switch, whatever its
    // parents show.
    for (GameTile* tile : board->tiles) {
      const engine::GameObject* shown = std::string(mark) == "grey"  ? tile->grey.get()
                                        : std::string(mark) == "red" ? tile->red.get()
                                                                     : tile->green.get();
      if (shown->activeSelf()) found.push_back(tile->Index);
    }
    return found;
  }
  // The tiles of a footprint in index order.
  static std::vector<int> Footprint(int anchor, int x, int y) {
    std::vector<int> tiles;
    // Anchor 150 is row 8, column 6, so 3 by 3 gives 114 to 116, 132 to 134 and 150 to 152.
    // Nothing is clipped here: the anchor must have y - 1 rows below it and x - 1 columns to its
    // right, or the list names wrong tiles.
    for (int row = anchor / 18 - y + 1; row <= anchor / 18; ++row)
      for (int column = anchor % 18; column < anchor % 18 + x; ++column) tiles.push_back(row * 18 + column);
    return tiles;
  }
};

// What of the board a player sees: in play nothing (no numbers, arrows or marks); while
// a piece is placed, only its footprint's colours.
TEST_F(Placement, TheFloorShowsTheBoardOnlyAsTheFootprintOfThePieceBeingPlaced) {
  // Only the grey list differs between the moments; the other four children must be hidden in all
  // of them. activeInHierarchy is read, so a mark under a hidden parent counts as not shown.
  const auto expectShown = [this](const char* moment, const std::vector<int>& grey) {
    SCOPED_TRACE(moment);
    const auto shown = [this](const char* child) {
      std::vector<int> found;
      for (GameTile* tile : board->tiles)
        if (tile->gameObject().Find(child)->activeInHierarchy()) found.push_back(tile->Index);
      return found;
    };
    EXPECT_EQ(shown("Text"), std::vector<int>{}) << "tile numbers";
    EXPECT_EQ(shown("Arrow"), std::vector<int>{}) << "path arrows";
    EXPECT_EQ(shown("Grey"), grey);
    EXPECT_EQ(shown("Red"), std::vector<int>{});
    EXPECT_EQ(shown("Green"), std::vector<int>{});
  };
  expectShown("in play", {});
  HoldAndDrag(*table, 0.6f, CentreAt(*table, 150));
  expectShown("while the table is placed", Footprint(150, 3, 3));
  PressOnBar("BtnOK");
  expectShown("after confirming", {});
}

TEST_F(Placement, AShortTapOpensAndClosesTheBarAndMovesNothing) {
  const engine::Vector3 before = table->transform().position();
  const std::vector<int> walls = TilesOf(GameTileContentType::Wall);
  engine::Input::InjectTouchDown(0, ScreenOf(before));
  harness.Seconds(0.3f);
  ASSERT_NE(Bar(), nullptr) << "the bar opens as the finger goes down";
  EXPECT_TRUE(Bar()->FindControl("Offset/MySlider")->activeSelf());
  EXPECT_FALSE(Bar()->FindControl("Offset/Btns")->activeSelf());
  // An edit needs half a second, so 0.3 s fills the slider to 0.3 / 0.5 = 0.6.
  EXPECT_NEAR(Bar()->Control<engine::Image>("Offset/MySlider/ScheduleSlider")->fillAmount(), 0.6f, 0.05f);
  engine::Input::InjectTouchUp(0, ScreenOf(before));
  harness.Frames(2);
  EXPECT_EQ(Bar(), nullptr);
  EXPECT_EQ(table->transform().position(), before);
  EXPECT_EQ(TilesOf(GameTileContentType::Wall), walls);
  // The hold time and the drag flag sit in GlobalManager and outlive the bar. Left over from this
  // tap, they could make the next touch count as one already held.
  EXPECT_EQ(GlobalManager::instance().TouchTime, 0);
  EXPECT_FALSE(GlobalManager::instance().IsMouseDrag_RoomEdit);
}

// The table goes from row 6, column 2 to row 8, column 6 and is checked before it is confirmed,
// when the board has changed and the save has not. The second drag, to row 10, column 6, holds for
// only 0.05 s, which would be far too short to begin an edit.
TEST_F(Placement, HeldHalfASecondTheBarShowsItsButtonsAndThePieceFollowsTheFingerToTheNearestAnchor) {
  HoldAndDrag(*table, 0.6f, CentreAt(*table, 150));
  ASSERT_NE(Bar(), nullptr) << "the bar stays open after the finger is lifted";
  EXPECT_TRUE(Bar()->FindControl("Offset/Btns")->activeSelf());
  EXPECT_FALSE(Bar()->FindControl("Offset/MySlider")->activeSelf());
  EXPECT_TRUE(Bar()->FindControl("Offset/Btns/BtnQuit")->activeSelf());
  ASSERT_NE(table->CurGameTile, nullptr);
  EXPECT_EQ(table->CurGameTile->Index, 150);
  EXPECT_EQ(table->transform().position(), CentreAt(*table, 150));
  EXPECT_EQ(Marked("grey"), Footprint(150, 3, 3)) << "a free footprint is grey";
  EXPECT_EQ(TypeOf(110), GameTileContentType::Empty) << "the saved footprint was emptied when the edit began";
  EXPECT_EQ(Slot(2).tileIndex, 110) << "nothing is saved before confirming";

  // With the bar open for it, the next touch drags the piece at once.
  HoldAndDrag(*table, 0.05f, CentreAt(*table, 186));
  EXPECT_EQ(table->CurGameTile->Index, 186);
}

// The 3 by 3 footprint limits the anchor: its column is at most 18 - 3 = 15, and its row at least
// 2, so that two rows fit below it. On the other sides column 0 and row 17 are the limits. The
// expected anchors are therefore 51 and 306.
TEST_F(Placement, ADragPastTheEdgeKeepsTheFootprintOnTheBoard) {
  const struct {
    const char* what;
    engine::Vector3 to;
    int column, row;
  } cases[] = {{"past the right edge of the bottom row", {215, -6, 0}, 15, 2},
               {"past the left edge of the top row", {185, 4, 0}, 0, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the first drag needs the long hold. After it the table has a CurGameTile, which means
    // its edit is still open, and 0.05 s is enough.
    HoldAndDrag(*table, table->CurGameTile ? 0.05f : 0.6f, c.to);
    ASSERT_NE(table->CurGameTile, nullptr);
    EXPECT_EQ(table->CurGameTile->Index, c.row * 18 + c.column);
  }
}

TEST_F(Placement, AFootprintOverAnotherPieceShowsItsTakenTilesRedAndItsFreeOnesGreen) {
  // Begins the edit without a touch. It frees the table's own tiles first, so they cannot count as
  // taken by another piece.
  table->EditBegin();
  const struct {
    int anchor;
    std::vector<int> grey, red, green;
  } cases[] = {
      {150, Footprint(150, 3, 3), {}, {}},
      // Over the bed's lowest rows (13 and 14, columns 15 to 17) from column 14.
      {266, {}, {249, 250, 267, 268}, {230, 231, 232, 248, 266}},
  };
  // Anchor 266 is row 14, column 14, so the footprint is rows 12 to 14 of columns 14 to 16.
  // Columns 15 and 16 of rows 13 and 14 lie on the bed, which makes 249, 250, 267 and 268 red and
  // the other five green. One taken tile is enough to turn the grey off for the whole footprint
  // and to clear isAllEmpty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anchor);
    table->FlushGameTileColor(c.anchor);
    EXPECT_EQ(Marked("grey"), c.grey);
    std::vector<int> red = c.red, green = c.green;
    std::sort(red.begin(), red.end());
    std::sort(green.begin(), green.end());
    EXPECT_EQ(Marked("red"), red);
    EXPECT_EQ(Marked("green"), green);
    EXPECT_EQ(table->isAllEmpty, c.red.empty());
  }
  // Eighteen rows of 18 tiles end at index 323, so 400 names no tile and must be logged as an
  // error.
  table->FlushGameTileColor(400);
  EXPECT_TRUE(log.Contains("ERROR")) << "an index off the board";
}

// The table is 3 by 3, so the turn leaves its anchor and its nine tiles alone and shows only in
// isRotate and the angle of 180. The two footprints do not overlap, so the old one must be wholly
// empty and the new one wholly wall.
TEST_F(Placement, ConfirmingWritesTheAnchorAndTurnAndMakesTheNewFootprintWalls) {
  HoldAndDrag(*table, 0.6f, CentreAt(*table, 150));
  PressOnBar("BtnRotate");
  PressOnBar("BtnOK");
  EXPECT_EQ(Bar(), nullptr);
  EXPECT_EQ(Slot(2).tileIndex, 150);
  EXPECT_TRUE(Slot(2).isRotate);
  for (int index : Footprint(150, 3, 3)) EXPECT_EQ(TypeOf(index), GameTileContentType::Wall) << index;
  for (int index : Footprint(110, 3, 3)) EXPECT_EQ(TypeOf(index), GameTileContentType::Empty) << index;
  // An edit is over once CurGameTile is null; a piece that kept it would be dragged by the next
  // short touch.
  EXPECT_EQ(table->CurGameTile, nullptr);
  EXPECT_EQ(table->transform().localEulerAngles(), (engine::Vector3{0, 180, 0}));
  EXPECT_TRUE(Marked("grey").empty()) << "the marks go with the bar";
}

TEST_F(Placement, CancellingAfterMovingAndTurningPutsTheBedItsWallsAndItsDestinationBack) {
  // The expected state is read before the edit begins. The bed is 3 wide and 5 tall, so moving and
  // turning it changes its position, its angle and the shape of its footprint, and BtnQuit has to
  // undo them together.
  const engine::Vector3 position = bed->transform().position();
  const std::vector<int> walls = TilesOf(GameTileContentType::Wall);
  const int destination = Destination();
  HoldAndDrag(*bed, 0.6f, CentreAt(*bed, 150));
  PressOnBar("BtnRotate");
  ASSERT_EQ(Destination(), -1) << "the bed's destination went with its footprint";
  PressOnBar("BtnQuit");
  EXPECT_EQ(Bar(), nullptr);
  EXPECT_EQ(bed->transform().position(), position);
  EXPECT_EQ(bed->transform().localEulerAngles(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(bed->IsRotate);
  EXPECT_EQ(TilesOf(GameTileContentType::Wall), walls);
  EXPECT_EQ(Destination(), destination);
  EXPECT_EQ(Slot(1).tileIndex, 321);
}

TEST_F(Placement, MovingTheBedMovesTheDestinationToItsNewTileNearestTheEntry) {
  // Anchor 117 is row 6, column 9. The bed has no destination while it is being edited, so the new
  // one is read only after BtnOK.
  HoldAndDrag(*bed, 0.6f, CentreAt(*bed, 6 * 18 + 9));
  PressOnBar("BtnOK");
  EXPECT_EQ(Slot(1).tileIndex, 6 * 18 + 9);
  // The footprint covers rows 6 to 2 of columns 9 to 11; row 3, column 9 lies nearest tile
  // 4, as the rows lean toward it.
  EXPECT_EQ(Destination(), 3 * 18 + 9);
  EXPECT_EQ(TypeOf(321), GameTileContentType::Empty);
  EXPECT_EQ(Tile(GameBoard::kInPoint)->nextOnPath != nullptr, true) << "the guests walk to the new place";
}

TEST_F(Placement, TheBedStaysOutOfTheStoreAndAnotherPieceGoesIntoIt) {
  Press(*bed, 0.6f);
  PressOnBar("BtnReturn");
  EXPECT_EQ(UITipsPanel::Shown().back(), Localization::Get("5082"));
  ASSERT_NE(Bar(), nullptr) << "the bar stays open";
  // The refusal left the bed's edit open. Ending it here lets the press on the table begin an edit
  // of its own.
  PressOnBar("BtnQuit");

  struct Changes {
    void Room(int room) { rooms.push_back(room); }
    std::vector<int> rooms;
  } changes;
  // Listens beside the environment's own handler and notes the room each event carries, so a
  // second event or a wrong room would fail the comparison. `changes` is a local object and has to
  // be unregistered before the test ends.
  EventMgr::Register(EventUtil::onEquipmentsChange, &changes, &Changes::Room);
  Press(*table, 0.6f);
  PressOnBar("BtnReturn");
  EventMgr::Unregister(EventUtil::onEquipmentsChange, &changes, &Changes::Room);
  EXPECT_EQ(Bar(), nullptr);
  // A curSecondaryId of 0 is what marks a piece as stored: the slot stays in the save, but no
  // level of it stands in the room.
  EXPECT_EQ(Slot(2).curSecondaryId, 0);
  EXPECT_EQ(changes.rooms, (std::vector<int>{kRoom}));
  EXPECT_FALSE(table->gameObject().activeSelf());
  for (int index : Footprint(110, 3, 3)) EXPECT_EQ(TypeOf(index), GameTileContentType::Empty) << index;
}

TEST_F(Placement, TurningByTheRightEdgeOrTheBottomRowPullsTheAnchorInside) {
  const struct {
    const char* what;
    int anchor;
    bool isRotate;
    int turnedAnchor;
  } cases[] = {
      {"five wide at the right edge", 17 * 18 + 15, false, 17 * 18 + 13},
      {"five tall on row 2", 2 * 18, true, 4 * 18},
      {"room to turn", 10 * 18 + 5, false, 10 * 18 + 5},
  };
  // The bed is 3 by 5 upright and 5 by 3 turned. Five wide from column 15 would need column 19, so
  // the anchor goes back to 18 - 5 = 13. Five tall on row 2 would need two rows below the board,
  // so the anchor rises to row 4. From row 10, column 5 the turned bed ends at column 9, and the
  // anchor stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The turn and the tile are set by hand, so each case starts from its own state and not from
    // the result of the case before.
    bed->IsRotate = c.isRotate;
    bed->CurGameTile = Tile(c.anchor);
    bed->EditRotate();
    ASSERT_NE(bed->CurGameTile, nullptr);
    EXPECT_EQ(bed->CurGameTile->Index, c.turnedAnchor);
    EXPECT_EQ(bed->IsRotate, !c.isRotate);
    EXPECT_EQ(bed->transform().position(), CentreAt(*bed, c.turnedAnchor));
  }
}

TEST_F(Placement, AFootprintThatWouldShutATileInIsRefusedThoughItsTilesAreFree) {
  // The corner tile 306 keeps one way out, through 307, once 288 is a wall.
  board->ToggleWall(Tile(288));
  // The table's own tiles are freed before the trial, so the wall at 288 and the tried footprint
  // are what decide about the corner.
  table->EditBegin();
  const struct {
    int anchor;
    bool placed;
  } cases[] = {{307, false}, {308, true}};
  // Tile 306 is row 17, column 0. Anchor 307 covers columns 1 to 3 and takes 307 itself, the last
  // way out; anchor 308 covers columns 2 to 4 and leaves it open. isAllEmpty is true in both
  // cases, so free tiles alone do not settle it and CheckViability has to judge the paths.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anchor);
    const size_t toasts = UITipsPanel::Shown().size();
    table->CurGameTile = Tile(c.anchor);
    table->FlushGameTileColor(table->CurGameTile);
    ASSERT_TRUE(table->isAllEmpty);
    EXPECT_EQ(table->CheckViability(), c.placed);
    EXPECT_EQ(UITipsPanel::Shown().size(), toasts + (c.placed ? 0 : 1));
    // CheckViability only tries the footprint. Whatever it answers, the tiles must be empty again
    // and the paths still found, or the next case would start from a changed board.
    for (int index : Footprint(c.anchor, 3, 3)) EXPECT_EQ(TypeOf(index), GameTileContentType::Empty) << "only tried";
    EXPECT_TRUE(board->FindPaths());
  }
  EXPECT_EQ(UITipsPanel::Shown().back(), Localization::Get("5086"));
}

TEST_F(Placement, ASavedPieceOffTheBoardStandsTurnedOrElseOnTheFirstFreePlace) {
  const struct {
    const char* what;
    int saved;
    bool isRotate;
    int anchor;
    bool turned;
  } cases[] = {
      {"three wide at column 16: turned, two wide", 10 * 18 + 16, false, 10 * 18 + 16, true},
      {"on row 0 either way: the first free place", 16, false, 18, false},
  };
  // The desk is 3 wide and 2 tall. At column 16 it would need column 18, which does not exist;
  // turned it needs only 16 and 17, so it keeps its anchor. On row 0 it lacks a row below it, and
  // two when turned, so it goes to 18, which is row 1, column 0. The corrected anchor and turn are
  // written back to the slot.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Place(4, c.saved, c.isRotate);
    environment->FlushEquipments(kRoom);
    EXPECT_EQ(Slot(4).tileIndex, c.anchor);
    EXPECT_EQ(Slot(4).isRotate, c.turned);
    EXPECT_EQ(desk->transform().position(), CentreAt(*desk, c.anchor));
    EXPECT_EQ(desk->transform().localEulerAngles(), (engine::Vector3{0, c.turned ? 180.0f : 0.0f, 0}));
    for (int index : Footprint(c.anchor, desk->XLength(), desk->YLength()))
      EXPECT_EQ(TypeOf(index), GameTileContentType::Wall) << index;
    // Puts the desk into the store, so its walls from this case do not stand in the way of the
    // next one.
    desk->EditReturn();
  }
}

TEST_F(Placement, TheBarRefusesToStoreAnObjectThatIsNoSlotOfTheRoom) {
  // The slot number is taken from the object's name. "x" is not a number, while 14 and 0 are
  // numbers that belong to no slot, so both kinds of bad name are covered.
  for (const char* name : {"x", "14", "0"}) {
    SCOPED_TRACE(name);
    engine::GameObject* stray = engine::World::CreateObject(name);
    auto data = std::make_shared<UIRoomEditPanelData>();
    data->Target = stray->handle();
    data->RoomId = kRoom;
    // A hold of 1 is past the half second, so the bar opens as for a piece already being placed.
    GlobalManager::instance().TouchTime = 1;
    PanelManager::instance().Open<UIRoomEditPanel>(0, std::move(data));
    harness.Frames(1);
    PressOnBar("BtnReturn");
    EXPECT_NE(Bar(), nullptr) << "nothing happens";
    EXPECT_TRUE(log.Contains("the piece \"" + std::string(name) + "\" is no slot of room 2"));
    PanelManager::instance().Close<UIRoomEditPanel>();
  }
}

// A new piece has no earlier place to go back to, so BtnQuit is hidden. Its first anchor is
// written to the slot at once, before BtnOK, unlike that of a piece being moved. The desk is two
// tall and cannot stand on row 0, so the search ends at row 1, column 0.
TEST_F(Placement, ANewPieceStandsOnTheFirstFreePlaceWithItsButtonsAtOnceAndNoQuit) {
  Slot(4).unlockSecondaryNum = Slot(4).curSecondaryId = 1;
  GlobalManager::instance().TouchTime = 20;  // as the shop hands it over
  PlaceNewEquipment(desk->gameObject(), Slot(4), kRoom);
  // The handler registered in SetUp answers this with FlushEquipments for the room, as it does in
  // the game's own changes of equipment.
  EventMgr::Notify(EventUtil::onEquipmentsChange, kRoom);
  EXPECT_EQ(Slot(4).tileIndex, 18 + 0) << "row 1, column 0: the first anchor with a free 3 x 2 footprint";
  ASSERT_NE(Bar(), nullptr);
  EXPECT_FALSE(Bar()->FindControl("Offset/Btns/BtnQuit")->activeSelf());
  EXPECT_TRUE(Bar()->FindControl("Offset/Btns")->activeSelf());
  EXPECT_EQ(Marked("grey"), Footprint(18, 3, 2));
  HoldAndDrag(*desk, 0.05f, CentreAt(*desk, 150));
  EXPECT_EQ(desk->CurGameTile->Index, 150) << "it drags at once";
  PressOnBar("BtnOK");
  EXPECT_EQ(Slot(4).tileIndex, 150);
  // The first place was only for the time of the edit: its six tiles must not stay walls once the
  // desk is confirmed at 150.
  for (int index : Footprint(18, 3, 2)) EXPECT_EQ(TypeOf(index), GameTileContentType::Empty) << index;
}

}  // namespace
