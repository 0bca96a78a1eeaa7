#pragma once
// A guest's stay in a guest room: it comes in on the board's entry tile, walks tile by
// tile along the path to the bed (back to the entry while the room edit bar is open, so it
// follows the path as the furniture leaves it), gets onto the bed, sleeps, pays and leaves.
#include "engine/handle.h"
#include "engine/math.h"
#include "simulation/figures/behaviour.h"

class Customer;
class GameBoard;
class GameTile;

class PlayInTileRoom : public IBehaviour {
 public:
  static constexpr float kSecondsPerTile = 0.2f;

  explicit PlayInTileRoom(Customer& owner) : owner_(owner) {}

  Customer& owner_;
  float curTime = 0;
  float needPlayTime_ = 0;
  float showTimeBeforePlay_ = 1.333f;
  bool isShowBeforePlay_ = false;
  engine::Handle<GameTile> tileFrom, tileTo;
  engine::Vector3 positionFrom{0, 0, 0}, positionTo{0, 0, 0};
  float progress = 0;
  bool isSpawn = false;
  bool isArrive = false;

  void Behave() override;
  void SpawnOn(GameTile* tile);

 private:
  GameBoard* Board() const;
  void FindPath(GameBoard& board);
  void PlayGame();
  void PlayGameCallback();
  void StandAt(engine::Vector3 position);
};
