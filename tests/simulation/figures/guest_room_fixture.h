#pragma once
// A guest room for the board, visit and placement tests, over the visitors' test temple:
// room 2 with its bed point and door, its tile board under a room camera, the factory of
// the tiles' contents, and the room's pieces (the bed "1", 3 x 5, a table "2", 3 x 3, and
// a desk "4", 3 x 2) with their colliders, built from the game's own tile templates.
#include <filesystem>
#include <string>

#include "engine/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/skeleton_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/world_text.h"
#include "frame/localization/localization.h"
#include "frame/save/equipment_data.h"
#include "frame/save/room_equipment.h"
#include "simulation/figures/drag_gameobject.h"
#include "simulation/figures/game_board.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/global_manager.h"
#include "tables/map_names.h"
#include "tests/simulation/figures/visit_fixture.h"

class GuestRoomTest : public VisitTest {
 protected:
  static constexpr int kRoom = 2;
  static constexpr engine::Vector3 kRoomOrigin{200, 0, 0};

  void SetUp() override {
    VisitTest::SetUp();
    std::filesystem::copy(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets/Prefabs/Board", ResourceRoot() / "Prefabs/Board",
                          std::filesystem::copy_options::recursive);
    environment = engine::World::CreateObject("Environment", mapObject)->AddComponent<AroundEnvironment>();
    map->MyEnvironment = environment->handle<AroundEnvironment>();
    auto* factory = engine::World::CreateObject("TileContents", mapObject)->AddComponent<GameTileContentFactory>();
    factory->destinationPrefab = "Prefabs/Board/TileDestination";
    factory->emptyPrefab = "Prefabs/Board/TileEmpty";
    factory->wallPrefab = "Prefabs/Board/TileWall";
    factory->spawnPointPrefab = "Prefabs/Board/TileSpawnPoint";
    map->tileContentFactory = factory->handle<GameTileContentFactory>();
    engine::GameObject* rig = engine::World::CreateObject("Room2Rig");
    rig->transform().setPosition(kRoomOrigin + engine::Vector3{0, -1.5f, -20});
    camera = engine::World::CreateObject("Room2Camera", rig)->AddComponent<engine::Camera>();
    camera->setMain(true);
    camera->setOrthographicSize(6);
    engine::GameObject* boardObject = engine::World::CreateObject("Board2", mapObject);
    boardObject->transform().setPosition(kRoomOrigin + engine::Vector3{2.2f, -1.2f, 0});
    board = boardObject->AddComponent<GameBoard>();
    board->roomId = kRoom;
    board->tilePrefab = "Prefabs/Board/GameTile";
    map->Boards.resize(4);
    map->Boards[kRoom] = board->handle<GameBoard>();
    engine::GameObject* pieces = engine::World::CreateObject("Equipment2", mapObject);
    environment->EquipmentTrs[kRoom] = pieces->handle();
    bed = Piece(*pieces, "1", "bed", 3, 5);
    table = Piece(*pieces, "2", "table", 3, 3);
    desk = Piece(*pieces, "4", "desk", 3, 2);
    AddRoom(kRoom, 1);
    Own({1, 2, 3});
  }
  // A piece of `x` by `y` tiles with a look per level; its collider lies on the
  // furniture layer, round its foot.
  DragGameobject* Piece(engine::GameObject& parent, const std::string& slot, const std::string& family, int x, int y) {
    engine::GameObject* object = engine::World::CreateObject(slot, &parent);
    object->setLayer(map_names::layer::kFurniture);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->setSize({0.8f, 0.6f, 0.2f});
    auto* piece = object->AddComponent<DragGameobject>();
    piece->X = x;
    piece->Y = y;
    piece->RoomId = kRoom;
    piece->myCamera = camera->handle<engine::Camera>();
    for (int level = 1; level <= 5; ++level)
      engine::World::CreateObject("room2_" + family + "_" + std::to_string(level), object);
    return piece;
  }

  // The board of `size` x `size` tiles built as the map builds it, then the room's
  // pieces placed from the record as entering the room places them.
  void BuildBoard(int size) {
    map->boardSize = {size, size};
    map->GameBoardInit();
    environment->FlushEquipments(kRoom);
  }
  static EquipmentData& Slot(int slot) { return RoomEquipment(kRoom)->at(static_cast<size_t>(slot)); }
  // The slot's first level bought and in use, standing at `tileIndex`.
  static void Place(int slot, int tileIndex, bool isRotate = false) {
    Slot(slot).unlockSecondaryNum = Slot(slot).curSecondaryId = 1;
    Slot(slot).tileIndex = tileIndex;
    Slot(slot).isRotate = isRotate;
  }
  GameTile* Tile(int index) const { return board->TileAt(index); }
  GameTileContentType TypeOf(int index) const { return Tile(index)->ContentType(); }
  // The board's destination tile, or -1.
  int Destination() const {
    for (const GameTile* tile : board->tiles)
      if (tile->ContentType() == GameTileContentType::Destination) return tile->Index;
    return -1;
  }
  // Indices of the tiles of a content type, in order.
  std::vector<int> TilesOf(GameTileContentType type) const {
    std::vector<int> found;
    for (const GameTile* tile : board->tiles)
      if (tile->ContentType() == type) found.push_back(tile->Index);
    return found;
  }
  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  AroundEnvironment* environment = nullptr;
  engine::Camera* camera = nullptr;
  GameBoard* board = nullptr;
  DragGameobject* bed = nullptr;
  DragGameobject* table = nullptr;
  DragGameobject* desk = nullptr;
};
