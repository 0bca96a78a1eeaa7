#pragma once
// The map of the game scene: it ties the temple scene together and drives it each frame.
// It holds the scene's parts (entrance, play rooms, surroundings, cameras, monk rooms,
// story spots), starts them in order when the game scene is set up, and every frame lets
// the farm, kitchen and studio handle taps in their views, lowers every countdown of the
// game, turns a tap on the map into one action, and runs the passive income, the
// equipment coin drops and the autosave.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "simulation/figures/game_board.h"

namespace engine {
class GameObject;
struct RaycastHit;
}  // namespace engine
class AroundEnvironment;
class CameraMgr;
class DutyData;
class Entrance;
class GameTileContentFactory;
class Marketing;
class Room4Mgr;
class Room12Mgr;
class RoomWithPlay;
class WayPointManager;

class GameMap : public engine::Component {
 public:
  engine::Handle<Entrance> MyEntrance;
  // Entry i is scene room i + 1; rooms without play points stay empty.
  std::vector<engine::Handle<RoomWithPlay>> MyRooms;
  engine::Handle<AroundEnvironment> MyEnvironment;
  engine::Handle<Marketing> MyMarketing;
  engine::Handle<WayPointManager> MyWayPointMgr;
  engine::Handle<CameraMgr> MyCameraMgr;
  engine::Handle<Room4Mgr> MyRoom4;
  engine::Handle<Room12Mgr> MyRoom12;
  // Story spot n is entry n - 1.
  std::vector<engine::Handle<engine::GameObject>> PlotPositions;
  // The guest rooms' tile boards by scene room id (entries 2 and 3), the factory of their
  // tiles' contents, and their size.
  std::vector<engine::Handle<GameBoard>> Boards;
  engine::Handle<GameTileContentFactory> tileContentFactory;
  BoardSize boardSize;

  // Game time of the last passive income, coin drop and autosave.
  float curTime_Auto = 0, curTime_equip = 0, curTime_autoSaveData = 0;
  static constexpr float addCoinIntervalTime_ = 60;
  static constexpr float addCoinEquipIntervalTime_ = 30;
  static constexpr float autoSaveDataTime_ = 1.5f;
  // The farm store's output countdown; -1 while no miner works.
  float FarmGetItemCD = -1;

  void Configure(const engine::Params& params) override;
  void Awake() override;
  void Update() override;

  // Once, from the game-scene set-up: entrance, play rooms, surroundings, boards.
  void Init();
  // The play room of a scene room (1 up), or none; an id outside the rooms is logged.
  RoomWithPlay* GetRoomById(int roomId) const;
  // Builds the boards of guest rooms 2 and 3.
  void GameBoardInit();

  // Lowers every countdown of the save record by the frame time and signals the ends.
  void FlushAllCD();
  bool FarmIsFull() const;
  // One output of one miner into the farm store.
  void AddItem_Farm();
  // The item id of one output, drawn by the mine level's weights.
  std::string GetRandomKey() const;

 private:
  // Steps 4 and 5 of the frame: true when a tap was taken, by the interface, a drag or
  // a layer of the map, so that the rest of the frame step is skipped.
  bool RouteTap();
  void OnLayerHit(int layer, const engine::RaycastHit& hit);
  void TapDutyPost(int post, const DutyData& duty);
  void TapNamedObject(const std::string& name);
  void TurnToRoom(int roomId);
  void RunIntervalTimers();

  bool initialised_ = false;
};
