#pragma once
// A piece of furniture in a guest room, standing on a footprint of the room's board. A long
// press opens the room edit bar and lets the piece follow the finger, snapping to the
// anchor whose footprint lies nearest; the footprint shows grey when free, red and green
// over other pieces. The bar's buttons confirm (walls, the bed's destination, the saved
// record, the build effect), cancel, turn the piece or send it back to the store.
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class EquipmentData;
class GameBoard;
class GameTile;

class DragGameobject : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  engine::Vector3 screenPosition{0, 0, 0};
  engine::Vector3 offset{0, 0, 0};
  bool isTouch = false;
  // The touch began while the bar was open for this piece: it drags at once.
  bool isEdit = false;
  // The footprint in tiles, unturned: columns, rows.
  int X = 1, Y = 1;
  bool IsRotate = false;
  int RoomId = 0;
  GameTile* CurGameTile = nullptr;
  bool isMe = false;
  bool isAllEmpty = true;
  engine::Handle<engine::Camera> myCamera;
  bool cacheIsRotate = false;

  // A turned piece has its footprint swapped.
  int XLength() const { return IsRotate ? Y : X; }
  int YLength() const { return IsRotate ? X : Y; }

  void Configure(const engine::Params& params) override;
  void Update() override;

  void EditBegin();
  void EditOK();
  void EditQuit();
  void EditReturn();
  void EditRotate();
  // True when the footprint is free and every tile of it can become a wall; else "5086".
  bool CheckViability();
  void FlushGameTileColor(GameTile* tile);
  void FlushGameTileColor(int tileIndex);
  void SetDestinationIfBeBed(int primaryId, int index);

  // The piece's slot record (named by the object), and its room's board; none when missing.
  EquipmentData* Record() const;
  GameBoard* Board() const;
  // Stands at the middle of the footprint at `index`, turned when rotated.
  void PlaceAt(int index);

 private:
  void DragStep();
  void TouchDown(engine::Vector2 pointer);
  // The anchor nearest the drag point among those whose footprint fits the board.
  GameTile* NearestFittingTile(engine::Vector3 dragPoint) const;
  engine::Vector3 PointerInWorld(engine::Vector2 pointer) const;
  // Tries the footprint at the anchor as walls (and the bed's destination) and takes it
  // all back; true when every tile but the destination became a wall.
  bool WallsHold(int anchor);
  void WallFootprint(int anchor);
};
