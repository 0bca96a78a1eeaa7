// A guest room's tile board: the search from the bed's destination, the walls it refuses,
// the arrows, the spawn points, footprints and where pieces stand, the free place for a
// new piece and the bed's destination.
#include <string>
#include <vector>

#include "guest_room_fixture.h"

namespace {

// Builds a square board in a guest room, toggles tile contents and checks what the path search
// makes of them. Tiles are numbered row by row from the bottom left, so on a board 6 wide tile 14
// is row 2, column 2, and its north neighbour is 20. The search spreads from the destination and
// leaves each reached tile a distance and a next tile; toggling a wall depends on its result.
// Pieces use the same numbers as anchors of their footprints, and saved pieces must be placed
// before BuildBoard, which reads them.
class GameBoardTest : public GuestRoomTest {
 protected:
  // A board of `size` tiles a side with nothing on it but a destination at `destination`.
  void EmptyBoardWithDestination(int size, int destination) {
    BuildBoard(size);
    OnlyDestination(destination);
  }
  // Clear comes first because a newly built board already has a destination and spawn points of
  // its own, which would change what the search finds.
  void OnlyDestination(int destination) {
    board->Clear();
    board->ToggleDestination(Tile(destination));
  }
};

// A tile stands at x = (column - 0.58 * row) * 0.3305 - 3.4 and y = 0.26 * row - 3.4 from the
// board, so each row is shifted left of the one below. Tile 323, row 17 and column 17, comes to
// about (-1.04, 1.02).
TEST_F(GameBoardTest, TilesStandInTheRoomsSlantAndKnowTheirNeighbours) {
  BuildBoard(18);
  ASSERT_EQ(board->tiles.size(), 324u);
  const engine::Vector3 origin = board->transform().position();
  const struct {
    int index;
    float x, y;
  } cases[] = {{0, -3.4f, -3.4f}, {17, 17 * 0.3305f - 3.4f, -3.4f}, {18, -0.58f * 0.3305f - 3.4f, 0.26f - 3.4f},
               {323, (17 - 0.58f * 17) * 0.3305f - 3.4f, 0.26f * 17 - 3.4f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const engine::Vector3 at = Tile(c.index)->transform().position();
    EXPECT_NEAR(at.x - origin.x, c.x, 1e-4);
    EXPECT_NEAR(at.y - origin.y, c.y, 1e-4);
  }
  EXPECT_EQ(Tile(19)->west, Tile(18));
  EXPECT_EQ(Tile(19)->east, Tile(20));
  EXPECT_EQ(Tile(19)->south, Tile(1));
  EXPECT_EQ(Tile(19)->north, Tile(37));
  // Neighbours do not wrap round: 17 ends row 0 and 18 begins row 1, so they are not linked
  // although their numbers follow each other.
  EXPECT_EQ(Tile(18)->west, nullptr);
  EXPECT_EQ(Tile(17)->east, nullptr);
  EXPECT_EQ(Tile(5)->south, nullptr);
  EXPECT_EQ(Tile(321)->gameObject().Find("Text")->GetComponent<engine::WorldText>()->text(), "321");
  // 321 = 17 * 18 + 15, hence row 17 and column 15.
  EXPECT_EQ(board->GetXYByIndex(321).column, 15);
  EXPECT_EQ(board->GetXYByIndex(321).row, 17);
  EXPECT_EQ(TilesOf(GameTileContentType::SpawnPoint), (std::vector<int>{3, 4, 5}));
}

// A wall stays only if the free tiles can still reach the destination. The neighbours of 14 are 8,
// 13, 15 and 20, so the fourth wall closes it in; corner tile 0 has just 1 and 6. In the last case
// 2, 9 and 10 leave 3, 4 and 5 a way out through 11, which the refused wall would shut.
TEST_F(GameBoardTest, AWallIsRefusedWhenItWouldCutAFreeTileOrTheEntryOffFromTheBed) {
  // 6 x 6: the destination at 14 (row 2, column 2); tile 4 is the entry on the bottom row.
  const struct {
    const char* what;
    std::vector<int> spawns, accepted;
    int refused;
  } cases[] = {
      {"walls round the destination leave its last side open", {}, {8, 13, 15}, 20},
      {"a corner tile shut in", {}, {1}, 6},
      {"the spawn tiles and the entry among them shut in", {3, 4, 5}, {2, 9, 10}, 11},
  };
  BuildBoard(6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The board is shared by the cases, so the walls of the previous one have to go before the
    // next begins.
    OnlyDestination(14);
    for (int spawn : c.spawns) board->ToggleSpawnPoint(Tile(spawn));
    for (int wall : c.accepted) {
      board->ToggleWall(Tile(wall));
      EXPECT_EQ(TypeOf(wall), GameTileContentType::Wall) << wall;
    }
    board->ToggleWall(Tile(c.refused));
    EXPECT_EQ(TypeOf(c.refused), GameTileContentType::Empty);
    EXPECT_TRUE(board->FindPaths()) << "the board is as it was before the refused wall";
  }
}

// A wall is reached but not passed through: 16 gets distance 2 by way of 15, yet 17 behind it
// cannot use it. Its direct way would be 3 steps; the detour, for example 11, 10, 9, 8, 14, takes
// 5.
TEST_F(GameBoardTest, EveryTileLeadsToTheDestinationAndItsArrowPointsTheWay) {
  EmptyBoardWithDestination(6, 14);
  EXPECT_FALSE(Tile(15)->arrow.get()->activeSelf()) << "a new board keeps its arrows to itself";
  board->ShowPaths(true);
  // The wall is set after the arrows are switched on, so the arrows checked below must follow the
  // new search.
  board->ToggleWall(Tile(16));
  const struct {
    int index, next;
    float angle;
  } cases[] = {{15, 14, GameTile::kWestAngle}, {13, 14, GameTile::kEastAngle}, {8, 14, GameTile::kNorthAngle},
               {20, 14, GameTile::kSouthAngle}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    ASSERT_EQ(Tile(c.index)->nextOnPath, Tile(c.next));
    engine::GameObject* arrow = Tile(c.index)->arrow.get();
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_FLOAT_EQ(arrow->transform().localEulerAngles().z, c.angle);
  }
  EXPECT_EQ(Tile(14)->distance, 0);
  EXPECT_FALSE(Tile(14)->arrow.get()->activeSelf()) << "the destination shows no arrow";
  EXPECT_EQ(Tile(16)->distance, 2) << "a wall beside the path is reached";
  EXPECT_EQ(Tile(16)->nextOnPath, Tile(15));
  EXPECT_FALSE(Tile(16)->arrow.get()->activeSelf()) << "but shows no arrow";
  EXPECT_NE(Tile(17)->nextOnPath, Tile(16)) << "and leads nowhere: the tile behind it goes round";
  EXPECT_EQ(Tile(17)->distance, 5);
  board->ShowPaths(false);
  EXPECT_FALSE(Tile(15)->arrow.get()->activeSelf());
}

// Setting a wall depends on a successful search, and a search without a destination fails, so even
// a wall that blocks nothing is refused.
TEST_F(GameBoardTest, WithoutADestinationEverySearchFailsAndEveryWallIsTakenBack) {
  BuildBoard(6);
  board->Clear();
  EXPECT_FALSE(board->FindPaths());
  board->ToggleWall(Tile(20));
  EXPECT_EQ(TypeOf(20), GameTileContentType::Empty);
}

TEST_F(GameBoardTest, TogglesChangeOnlyTheContentsTheyAreFor) {
  EmptyBoardWithDestination(6, 14);
  board->ToggleWall(Tile(14));
  EXPECT_EQ(TypeOf(14), GameTileContentType::Destination) << "a wall goes on an empty tile only";
  // 20 becomes a destination before 14 is emptied, so the search keeps a target; without one the
  // wall on 21 below would be refused.
  board->ToggleDestination(Tile(20));
  board->ToggleEmpty(Tile(14));
  EXPECT_EQ(Destination(), 20);
  board->ToggleWall(Tile(21));
  board->ToggleSpawnPoint(Tile(21));
  EXPECT_EQ(TypeOf(21), GameTileContentType::Wall) << "a wall does not become a spawn point";
  board->ToggleEmpty(Tile(21));
  EXPECT_EQ(TypeOf(21), GameTileContentType::Empty);
  EXPECT_EQ(Tile(21)->nextOnPath, Tile(20)) << "the search ran again";
}

// The board is built with spawn points 3, 4 and 5. Toggling takes away the first two, but the last
// is kept, both on its tile and in the spawnPoints list.
TEST_F(GameBoardTest, TheLastSpawnPointStays) {
  BuildBoard(6);
  for (int spawn : {3, 4}) board->ToggleSpawnPoint(Tile(spawn));
  EXPECT_EQ(TilesOf(GameTileContentType::SpawnPoint), (std::vector<int>{5}));
  board->ToggleSpawnPoint(Tile(5));
  EXPECT_EQ(TilesOf(GameTileContentType::SpawnPoint), (std::vector<int>{5}));
  EXPECT_EQ(board->spawnPoints.size(), 1u);
}

// The anchor is the upper left tile: x counts columns to the right, y counts rows downward. A
// footprint that does not fit gives no tiles at all, not a part. From 16, three columns would be
// 4, 5 and 6, and the last would run on into the next row if numbers alone were counted.
TEST_F(GameBoardTest, AFootprintExistsOnlyInsideTheBoard) {
  BuildBoard(6);
  const struct {
    int index, x, y;
    std::vector<int> tiles;
  } cases[] = {
      {14, 2, 2, {14, 15, 8, 9}},  // from the anchor's row downward, left to right
      {15, 3, 1, {15, 16, 17}},    // up to the right edge
      {16, 3, 1, {}},              // over the right edge
      {8, 1, 2, {8, 2}},           // down to the bottom row
      {8, 1, 3, {}},               // below the bottom row
      {35, 1, 1, {35}},
      {36, 1, 1, {}},  // past the last row
      {-1, 1, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    std::vector<int> found;
    for (const GameTile* tile : board->GetGameTiles(c.index, c.x, c.y)) found.push_back(tile->Index);
    EXPECT_EQ(found, c.tiles);
    // The centre is the mean of the footprint's tile positions, with z set to y; a footprint
    // without tiles gives the zero vector.
    const engine::Vector3 centre = board->GetDragGameobjectCenterPos(c.index, c.x, c.y);
    if (c.tiles.empty()) {
      EXPECT_EQ(centre, (engine::Vector3{0, 0, 0}));
      continue;
    }
    float x = 0, y = 0;
    for (int index : c.tiles) {
      x += Tile(index)->transform().position().x / static_cast<float>(c.tiles.size());
      y += Tile(index)->transform().position().y / static_cast<float>(c.tiles.size());
    }
    EXPECT_NEAR(centre.x, x, 1e-4);
    EXPECT_NEAR(centre.y, y, 1e-4);
    EXPECT_FLOAT_EQ(centre.z, centre.y);
  }
}

// Anchors are tried from 0 upward. A 2 x 2 piece at 6 covers 6, 7, 0 and 1; with a wall on 7,
// anchors 6 and 7 both fail and 8, covering 8, 9, 2 and 3, is next. A 6 x 6 piece fits only at
// anchor 30 and would cover the destination at 35.
TEST_F(GameBoardTest, ANewPieceGoesToTheFirstFreeFootprintOrElseTo90) {
  EmptyBoardWithDestination(6, 35);
  EXPECT_EQ(board->GetWorkableIndex(2, 2), 6) << "row 0 has no row below it";
  board->ToggleWall(Tile(7));
  EXPECT_EQ(board->GetWorkableIndex(2, 2), 8);
  EXPECT_EQ(board->GetWorkableIndex(6, 6), GameBoard::kNoWorkableIndex) << "the destination is in the way";
  EXPECT_EQ(board->GetWorkableIndex(7, 1), GameBoard::kNoWorkableIndex) << "wider than the board";
}

// Distances are measured from the tiles' present positions, so moving tiles after the build is
// enough to set up a case. In the second case 15 and 9 both lie 1 away and 15 wins; in the third 9
// and 10 do and 9 wins. That is the footprint's own order, 15, 16, 9, 10, with the earlier tile
// kept on a tie.
TEST_F(GameBoardTest, TheBedsDestinationIsItsTileNearestTheEntryUpperRowThenLeftOnATie) {
  // A 2 x 2 bed at 15 covers 15, 16 (row 2) and 9, 10 (row 1); the tiles are moved so
  // that their distances from the entry tile are as each case needs.
  bed->X = bed->Y = 2;
  // The bed's size and saved tile must be set before the board is built from them.
  Slot(1).tileIndex = 15;
  BuildBoard(6);
  const engine::Vector3 entry = Tile(4)->transform().position();
  const auto at = [&](float dx, float dy) { return entry + engine::Vector3{dx, dy, 0}; };
  const struct {
    const char* what;
    engine::Vector3 p15, p16, p9, p10;
    int destination;
  } cases[] = {
      {"one nearest", at(3, 0), at(4, 0), at(0, 3), at(0, 1), 10},
      {"a tie between rows: the upper", at(1, 0), at(4, 0), at(0, 1), at(3, 3), 15},
      {"a tie in a row: the left", at(3, 3), at(4, 4), at(-1, 0), at(1, 0), 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tile(15)->transform().setPosition(c.p15);
    Tile(16)->transform().setPosition(c.p16);
    Tile(9)->transform().setPosition(c.p9);
    Tile(10)->transform().setPosition(c.p10);
    EXPECT_EQ(board->GetDestinationIndexByBed(15, false), c.destination);
  }
}

// The table's anchor 110 is 6 * 18 + 2, and the destination 249 is 13 * 18 + 15. Because of the
// slant, the tile above 249 is closer to the entry sideways, but it is still farther in all: about
// 3.76 against 3.57.
TEST_F(GameBoardTest, TheBoardStartsWithTheSavedBedsDestinationAndTheSavedPiecesAsWalls) {
  Place(2, 110);  // row 6, columns 2 to 4, rows 6 to 4
  BuildBoard(18);
  // The default bed at 321 covers rows 17 to 13 of columns 15 to 17; of these, tile 249
  // (row 13, column 15) lies nearest the entry.
  EXPECT_EQ(Destination(), 249);
  std::vector<int> walls = TilesOf(GameTileContentType::Wall);
  EXPECT_EQ(walls.size(), 14u + 9u) << "the bed's 15 tiles but its destination, and the table's 9";
  // These are tiles of the bed, 321, 323 and 267, and the table's four corners, 110, 112, 74 and
  // 76.
  for (int index : {321, 323, 267, 110, 112, 74, 76}) EXPECT_EQ(TypeOf(index), GameTileContentType::Wall) << index;
  EXPECT_EQ(table->transform().position(), board->GetDragGameobjectCenterPos(110, 3, 3));
  // The entry still has a next tile, so the saved pieces leave a way from it to the bed.
  EXPECT_NE(Tile(4)->nextOnPath, nullptr);
}

}  // namespace
