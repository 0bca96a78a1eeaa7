/*
 * Holds the parts of the map together and drives them. Awake makes the map known through
 * GlobalManager, Init starts the parts, and from then on Update runs the activity managers, the
 * countdown pass, the tap and the timers, in that order. A frame whose tap is taken ends before
 * the play time and the timers.
 */
#include "simulation/map/game_map.h"

#include <string>

#include "engine/params.h"
#include "engine/time.h"
#include "frame/currency/coin_manager.h"
#include "frame/debug/debuger.h"
#include "frame/save/user_data_manager.h"
#include "simulation/activities/farm/farm_manager.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "simulation/activities/studio/studio_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/figures/game_tile_content.h"
#include "simulation/figures/marketing.h"
#include "simulation/figures/way_point_manager.h"
#include "simulation/map/entrance.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room12_mgr.h"
#include "simulation/map/room4_mgr.h"
#include "simulation/map/room_with_play.h"

void GameMap::Configure(const engine::Params& params) {
  params.reference("MyEntrance", MyEntrance);
  params.references("MyRooms", MyRooms);
  params.reference("MyEnvironment", MyEnvironment);
  params.reference("MyMarketing", MyMarketing);
  params.reference("MyWayPointMgr", MyWayPointMgr);
  params.reference("MyCameraMgr", MyCameraMgr);
  params.reference("MyRoom4", MyRoom4);
  params.reference("MyRoom12", MyRoom12);
  params.references("PlotPositions", PlotPositions);
  params.references("Boards", Boards);
  params.reference("tileContentFactory", tileContentFactory);
}

void GameMap::Awake() { GlobalManager::instance().mGamemap = handle<GameMap>(); }

// A reference that is not set skips only its own step; the remaining parts still start.
void GameMap::Init() {
  initialised_ = true;
  if (Entrance* entrance = MyEntrance.get()) entrance->Init();
  for (const auto& room : MyRooms)
    if (RoomWithPlay* play = room.get()) play->Init();
  if (AroundEnvironment* environment = MyEnvironment.get()) environment->Init();
  GameBoardInit();
}

RoomWithPlay* GameMap::GetRoomById(int roomId) const {
  // Ids count from 1 and the list from 0, so room 3 is MyRooms[2]. A valid id can still give null
  // if its entry is empty.
  if (roomId < 1 || roomId > static_cast<int>(MyRooms.size())) {
    Debuger::LogError("ERROR");
    return nullptr;
  }
  return MyRooms[static_cast<size_t>(roomId - 1)].get();
}

void GameMap::GameBoardInit() {
  // Boards is indexed by the room id itself, without the shift used for MyRooms. A list too short
  // for a room leaves that board out.
  for (size_t room : {2, 3})
    if (GameBoard* board = room < Boards.size() ? Boards[room].get() : nullptr)
      board->Initialize(boardSize, tileContentFactory.get());
}

void GameMap::Update() {
  if (!initialised_) return;  // the game scene's set-up has not started the map yet
  FarmManager::instance().UpdateFuction();
  KitchenManager::instance().UpdateFuction();
  StudioManager::instance().UpdateFuction();
  FlushAllCD();
  // The guest-room boards need no step of their own: their paths change only when a piece
  // of furniture is placed or taken up, and each guest walks them in its own behaviour.
  if (RouteTap()) return;
  UserDataManager& save = UserDataManager::instance();
  // Time spent before Init or in a frame ended by a tap is not added.
  save.SetCumulativeTime(save.CumulativeTime() + engine::Time::deltaTime());
  RunIntervalTimers();
}

void GameMap::RunIntervalTimers() {
  const float now = engine::Time::time();
  if (now - curTime_Auto > addCoinIntervalTime_) {
    // The timer restarts from the present moment instead of advancing by one interval, so a long
    // gap pays once: with an interval of 60 and 150 seconds gone, there is one payment and the
    // next comes after another 60.
    curTime_Auto = now;
    CoinManager& coins = CoinManager::instance();
    coins.AddCoin(coins.GetAutoAddCoinNumAllRoom(), true, GetItemSourceType::minsGetMoney, false);
  }
  if (now - curTime_equip > addCoinEquipIntervalTime_) {
    curTime_equip = now;
    CoinManager::instance().OutputCoinEquipAllRoom();
  }
  // Placed after both payouts, so a save due in the same frame is written once they have been
  // made.
  if (now - curTime_autoSaveData > autoSaveDataTime_) {
    curTime_autoSaveData = now;
    UserDataManager::instance().SaveUserData();
  }
}
