/*
 * Lets the player drag, turn and settle a piece of furniture on a room's tile board. Update runs
 * DragStep while the piece's room is on show: TouchDown claims the press and stores the grab
 * offset, and later frames move the piece to the nearest tile where it fits and colour the tiles
 * below it. A null CurGameTile means that the board still holds the piece at its saved place; the
 * first move or turn calls EditBegin, which takes it off. EditOK, EditQuit and EditReturn end the
 * edit and clear CurGameTile, and of these EditOK alone saves a new place.
 */
#include "simulation/figures/drag_gameobject.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/params.h"
#include "engine/physics/physics.h"
#include "engine/time.h"
#include "frame/debug/debuger.h"
#include "frame/math/easy_math.h"
#include "frame/save/equipment_data.h"
#include "simulation/figures/game_board.h"
#include "simulation/game_ui.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

namespace {

// Compared both with a piece's name, which is its slot number, and with a record's primaryId.
constexpr int kBed = 1;
constexpr int kReferenceTile = 90;

std::optional<int> SlotNumber(const std::string& name) {
  try {
    size_t used = 0;
    const int slot = std::stoi(name, &used);
    // std::stoi stops at the first character that is no digit, so the length is compared too: "12"
    // gives 12, "12a" gives nothing. Text without a number and numbers out of range throw and also
    // give nothing.
    if (used == name.size()) return slot;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

bool TouchBegan() {
  using engine::Input;
  return Input::GetMouseButtonDown(0) || (Input::touchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Began);
}

bool TouchEnded() {
  using engine::Input;
  return Input::GetMouseButtonUp(0) || (Input::touchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Ended);
}

engine::Vector2 Pointer() {
  using engine::Input;
  return Input::touchCount() == 1 ? Input::GetTouch(0).position : Input::mousePosition();
}

}  // namespace

void DragGameobject::Configure(const engine::Params& params) {
  X = params.value("X", X);
  Y = params.value("Y", Y);
  RoomId = params.value("RoomId", RoomId);
  params.reference("myCamera", myCamera);
}

void DragGameobject::Update() {
  GlobalManager& global = GlobalManager::instance();
  if (global.BeInRoomNow != RoomId) return;
  DragStep();
  // Added after DragStep, so the step compares the time held up to the frame before.
  if (isTouch) global.TouchTime += engine::Time::deltaTime();
}

void DragGameobject::DragStep() {
  GlobalManager& global = GlobalManager::instance();
  if (TouchBegan()) {
    // A press on the interface leaves isMe as it was, so using the edit bar does not let go of the
    // piece.
    if (GameUi::Current().IsHitUI()) return;
    TouchDown(Pointer());
  }
  if (!isMe) return;
  if (TouchEnded()) {
    global.IsMouseDrag_RoomEdit = false;
    isTouch = false;
    // A release this early is a tap and not a hold, and it closes the edit bar.
    if (global.TouchTime < global.TouchNeedTime) {
      GameUi::Current().Close(Screen::RoomEdit);
      isEdit = false;
    }
  }
  if (!isMe || !global.IsMouseDrag_RoomEdit) return;
  // A piece must be held longer than TouchNeedTime before it moves, unless it was pressed while
  // its edit bar was already open.
  if (global.TouchTime <= global.TouchNeedTime && !isEdit) return;
  GameTile* chosen = NearestFittingTile(PointerInWorld(Pointer()) + offset);
  if (!chosen) return;
  // Has to come before CurGameTile is set, because the null tile is what marks the edit as not yet
  // begun.
  if (!CurGameTile) EditBegin();
  if (chosen == CurGameTile) return;
  CurGameTile = chosen;
  PlaceAt(chosen->Index);
  FlushGameTileColor(chosen);
}

// Every press starts by letting go, and the piece claims it again only if the ray hits its own
// object. A bed in use refuses with a toast, and while the bar is open for another piece no drag
// starts.
void DragGameobject::TouchDown(engine::Vector2 pointer) {
  isMe = false;
  engine::Camera* camera = myCamera.get();
  if (!camera) return;
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pointer));
  target = hit ? hit->gameObject().handle() : engine::Handle<engine::GameObject>{};
  if (!hit || &hit->gameObject() != &gameObject()) return;
  GlobalManager& global = GlobalManager::instance();
  if (gameObject().name() == std::to_string(kBed) && global.GetIsRoomBedWorkingById(RoomId)) {
    GameUi::Current().ToastKey("5085");
    return;
  }
  isMe = true;
  GameUi& ui = GameUi::Current();
  const bool barOpen = ui.IsOpen(Screen::RoomEdit);
  if (barOpen && ui.EditBarTarget() != &gameObject()) return;
  isTouch = true;
  global.IsMouseDrag_RoomEdit = true;
  // Needed before the offset is worked out: PointerInWorld takes its depth from screenPosition.z.
  screenPosition = camera->WorldToScreenPoint(transform().position());
  GameBoard* board = Board();
  const GameTile* reference = board ? board->TileAt(kReferenceTile) : nullptr;
  const engine::Vector3 anchorFromCentre =
      reference ? reference->transform().position() - board->GetDragGameobjectCenterPos(kReferenceTile, X, Y)
                : engine::Vector3{0, 0, 0};
  // Added to the pointer, the offset gives the anchor tile's position instead of the piece's
  // centre. With the centre at x 6, the anchor 0.5 to its left and the press at 6.2, it is -0.5 +
  // 6 - 6.2 = -0.7; a pointer moved to 8.2 then looks for the tile nearest 7.5.
  offset = anchorFromCentre + transform().position() - PointerInWorld(pointer);
  if (!barOpen) {
    ui.Open(to_open::RoomEdit{gameObject().handle(), myCamera, RoomId});
    isEdit = false;
  } else {
    isEdit = true;
  }
}

engine::Vector3 DragGameobject::PointerInWorld(engine::Vector2 pointer) const {
  const engine::Camera* camera = myCamera.get();
  return camera ? camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPosition.z}) : engine::Vector3{0, 0, 0};
}

GameTile* DragGameobject::NearestFittingTile(engine::Vector3 dragPoint) const {
  GameBoard* board = Board();
  if (!board) return nullptr;
  GameTile* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (GameTile* tile : board->tiles) {
    const TileXY at = board->GetXYByIndex(tile->Index);
    // The footprint runs from the anchor to higher columns and lower rows. On 10 columns a piece 3
    // wide fits at column 7 (7 + 3 - 1 = 9) but not at 8, and a piece 2 high does not fit at row
    // 0.
    if (at.column + XLength() - 1 >= board->size.columns || at.row - YLength() + 1 < 0) continue;
    const engine::Vector3 at3 = tile->transform().position();
    const float d = EasyMath::TwoPointDistanceSquare({at3.x, at3.y}, {dragPoint.x, dragPoint.y});
    // Squared distances order the tiles as true ones would; on a tie the earlier tile stays.
    if (d < best) {
      best = d;
      nearest = tile;
    }
  }
  return nearest;
}

// Finds the saved record through the object's name; slot 0 and numbers past the end are refused.
// The pointer leads into the room's vector, so it must not be kept across a change of that
// vector's size.
EquipmentData* DragGameobject::Record() const {
  std::vector<EquipmentData>* slots = GlobalManager::instance().GetRoomDataById(RoomId);
  const std::optional<int> slot = SlotNumber(gameObject().name());
  if (!slots || !slot || *slot < 1 || *slot >= static_cast<int>(slots->size())) {
    Debuger::LogError("the piece \"" + gameObject().name() + "\" is no slot of room " + std::to_string(RoomId));
    return nullptr;
  }
  return &(*slots)[static_cast<size_t>(*slot)];
}

GameBoard* DragGameobject::Board() const {
  GameMap* map = GlobalManager::instance().GameMap();
  if (!map || RoomId < 0 || RoomId >= static_cast<int>(map->Boards.size())) return nullptr;
  return map->Boards[static_cast<size_t>(RoomId)].get();
}

void DragGameobject::PlaceAt(int index) {
  if (GameBoard* board = Board()) transform().setPosition(board->GetDragGameobjectCenterPos(index, XLength(), YLength()));
  transform().setLocalEulerAngles({0, IsRotate ? 180.0f : 0.0f, 0});
}

// Remembers the saved turn for EditQuit and empties the tiles of the saved place, so the piece
// does not block itself when moved by less than its own size.
void DragGameobject::EditBegin() {
  EquipmentData* record = Record();
  GameBoard* board = Board();
  if (!record || !board) return;
  cacheIsRotate = record->isRotate;
  const std::vector<GameTile*> saved = board->GetGameTiles(record->tileIndex, XLength(), YLength());
  if (saved.empty()) Debuger::Log("listOld为空");
  for (GameTile* tile : saved) board->ToggleEmpty(tile);
}

// Colours the footprint grey when all of it is free, otherwise green for free tiles and red for
// taken ones. It also leaves the result in isAllEmpty, which CheckViability reads.
void DragGameobject::FlushGameTileColor(GameTile* tile) {
  isAllEmpty = true;
  GameBoard* board = Board();
  if (!board) return;
  board->ClearAllColor();
  if (!tile) return;
  const std::vector<GameTile*> footprint = board->GetGameTiles(tile->Index, XLength(), YLength());
  for (GameTile* covered : footprint) {
    covered->SetColorGrey();
    if (covered->ContentType() != GameTileContentType::Empty) isAllEmpty = false;
  }
  if (isAllEmpty) return;
  for (GameTile* covered : footprint)
    covered->ContentType() == GameTileContentType::Empty ? covered->SetColorGreen() : covered->SetColorRed();
}

void DragGameobject::FlushGameTileColor(int tileIndex) {
  GameBoard* board = Board();
  GameTile* tile = board ? board->TileAt(tileIndex) : nullptr;
  if (!tile) {
    Debuger::LogError("ERROR");
    return;
  }
  FlushGameTileColor(tile);
}

bool DragGameobject::CheckViability() {
  const EquipmentData* record = Record();
  const int anchor = CurGameTile ? CurGameTile->Index : record ? record->tileIndex : -1;
  // The trial in WallsHold changes the board, so it runs only when the footprint is free.
  if (isAllEmpty && WallsHold(anchor)) return true;
  GameUi::Current().ToastKey("5086");
  return false;
}

// Tries the place out: the footprint is walled, the result read, and the tiles that were empty are
// emptied again. It fails if a tile ends up as neither wall nor destination.
bool DragGameobject::WallsHold(int anchor) {
  GameBoard* board = Board();
  const EquipmentData* record = Record();
  if (!board || !record) return false;
  const std::vector<GameTile*> footprint = board->GetGameTiles(anchor, XLength(), YLength());
  std::vector<GameTile*> changed;
  for (GameTile* tile : footprint)
    if (tile->ContentType() == GameTileContentType::Empty) changed.push_back(tile);
  // The bed's destination is set before the walls, in the same order as EditOK, so the trial meets
  // the same board.
  if (record->primaryId == kBed) board->SetDestinationWithBed(anchor, IsRotate);
  for (GameTile* tile : footprint) board->ToggleWall(tile);
  bool holds = true;
  for (const GameTile* tile : footprint)
    holds = holds && (tile->ContentType() == GameTileContentType::Wall || tile->ContentType() == GameTileContentType::Destination);
  for (GameTile* tile : changed) board->ToggleEmpty(tile);
  return holds;
}

void DragGameobject::WallFootprint(int anchor) {
  if (GameBoard* board = Board())
    for (GameTile* tile : board->GetGameTiles(anchor, XLength(), YLength())) board->ToggleWall(tile);
}

void DragGameobject::SetDestinationIfBeBed(int primaryId, int index) {
  if (primaryId != kBed) return;
  if (GameBoard* board = Board()) board->SetDestinationWithBed(index, IsRotate);
}

void DragGameobject::EditOK() {
  EquipmentData* record = Record();
  if (!record) return;
  // Without a move or a turn there is no current tile, and the piece is confirmed at its saved
  // place.
  const int anchor = CurGameTile ? CurGameTile->Index : record->tileIndex;
  SetDestinationIfBeBed(record->primaryId, anchor);
  WallFootprint(anchor);
  record->tileIndex = anchor;
  record->isRotate = IsRotate;
  CurGameTile = nullptr;
  GameMap* map = GlobalManager::instance().GameMap();
  if (Entrance* entrance = map ? map->MyEntrance.get() : nullptr) entrance->ShowBuildEffect(transform().position());
}

void DragGameobject::EditQuit() {
  EquipmentData* record = Record();
  if (!record) return;
  record->isRotate = cacheIsRotate;
  // The turn goes back first, because the bed's destination and PlaceAt both read IsRotate.
  IsRotate = cacheIsRotate;
  SetDestinationIfBeBed(record->primaryId, record->tileIndex);
  WallFootprint(record->tileIndex);
  PlaceAt(record->tileIndex);
  CurGameTile = nullptr;
}

void DragGameobject::EditReturn() {
  const EquipmentData* record = Record();
  GameBoard* board = Board();
  if (record && board)
    for (GameTile* tile : board->GetGameTiles(record->tileIndex, XLength(), YLength())) board->ToggleEmpty(tile);
  CurGameTile = nullptr;
}

void DragGameobject::EditRotate() {
  // Must run before the turn is flipped, since EditBegin frees the footprint of the piece as it
  // was saved.
  if (!CurGameTile) EditBegin();
  GameBoard* board = Board();
  const EquipmentData* record = Record();
  if (!board || !record) return;
  IsRotate = !IsRotate;
  TileXY at = board->GetXYByIndex(CurGameTile ? CurGameTile->Index : record->tileIndex);
  // A turned piece may stick out over the edge, so its anchor is pulled back: on 10 columns with a
  // width of 3, column 9 becomes 7, and with a height of 2, row 0 becomes 1.
  if (at.column + XLength() - 1 >= board->size.columns) at.column = board->size.columns - XLength();
  if (at.row - YLength() + 1 < 0) at.row = YLength() - 1;
  // Tiles are numbered row by row: row 1, column 7 on 10 columns is tile 17.
  CurGameTile = board->TileAt(at.row * board->size.columns + at.column);
  FlushGameTileColor(CurGameTile);
  if (CurGameTile) PlaceAt(CurGameTile->Index);
}
