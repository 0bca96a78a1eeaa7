/*
 * Runs a guest's stay one frame at a time, with Behave choosing between the walk and the bed by
 * two flags. isSpawn puts him on the entry tile once for each stay; FindPath then moves him along
 * the nextOnPath links until a tile has no successor. From there isArrive hands over to PlayGame,
 * which times first the sitting and then the sleep with the same curTime. PlayGameCallback pays,
 * counts the visitor and clears the flags, so a later Behave starts a new stay from the entry.
 */
#include "simulation/figures/play_in_tile_room.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "frame/save/equipment_data.h"
#include "frame/save/user_data_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/game_board.h"
#include "simulation/game_ui.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/global_template.h"

namespace {

// Height above the bed's position. It is added to y after z has been taken from the bed's own y,
// so the lift does not change the depth.
constexpr float kOnTheBed = 0.2f;
// Lying at the bed's own depth the guest would share it with the bed's drawing; a hair
// nearer, it is drawn on top of the bed.
constexpr float kInFrontOfTheBed = 0.05f;
// How far to his side a guest who has got up drops his coin: clear of his figure.
constexpr float kCoinAside = 0.8f;

bool EditBarOpen() { return GameUi::Current().IsOpen(Screen::RoomEdit); }

// Only rooms 2 and 3 have such a flag; any other id passes through without effect.
void SetBedInUse(int roomId, bool inUse) {
  GlobalManager& global = GlobalManager::instance();
  if (roomId == 2) global.isRoom2BedIsWorking = inUse;
  if (roomId == 3) global.isRoom3BedIsWorking = inUse;
}

}  // namespace

// Null when there is no map or RoomId lies outside Boards, which is indexed by room id itself.
// Behave then leaves the guest as he is for that frame.
GameBoard* PlayInTileRoom::Board() const {
  GameMap* map = GlobalManager::instance().GameMap();
  const int room = owner_.RoomId;
  if (!map || room < 0 || room >= static_cast<int>(map->Boards.size())) return nullptr;
  return map->Boards[static_cast<size_t>(room)].get();
}

void PlayInTileRoom::Behave() {
  GameBoard* board = Board();
  if (!board) return;
  if (!isSpawn) {
    SpawnOn(board->GetInPoint());
    isSpawn = true;
  }
  if (isArrive) {
    PlayGame();
  } else {
    FindPath(*board);
  }
}

// Without a next tile the leg has no length, so the guest stands still on its start. A null tile
// empties both handles but keeps the old positionFrom.
void PlayInTileRoom::SpawnOn(GameTile* tile) {
  GameTile* next = tile ? tile->nextOnPath : nullptr;
  tileFrom = tile ? tile->handle<GameTile>() : engine::Handle<GameTile>{};
  tileTo = next ? next->handle<GameTile>() : engine::Handle<GameTile>{};
  if (tile) positionFrom = tile->transform().position();
  positionTo = next ? next->transform().position() : positionFrom;
  progress = 0;
  isArrive = false;
}

// Depth follows height: the lower a figure stands, the smaller its z and the nearer it is drawn.
void PlayInTileRoom::StandAt(engine::Vector3 position) {
  position.z = position.y;
  owner_.transform().setPosition(position);
}

void PlayInTileRoom::FindPath(GameBoard& board) {
  if (EditBarOpen()) {
    SpawnOn(board.GetInPoint());
    StandAt(positionFrom);
    return;
  }
  progress += engine::Time::deltaTime();
  // A slow frame may cross several tiles: a progress of 0.5 steps over two and keeps 0.1 for the
  // third.
  while (progress >= kSecondsPerTile && !isArrive) {
    if (!tileTo.get()) {
      SpawnOn(board.GetInPoint());
      // No path leads from the entry yet: the guest waits on it.
      if (!tileTo.get()) {
        StandAt(positionFrom);
        return;
      }
    }
    GameTile* reached = tileTo.get();
    tileFrom = tileTo;
    GameTile* next = reached->nextOnPath;
    tileTo = next ? next->handle<GameTile>() : engine::Handle<GameTile>{};
    // A tile without a successor ends the path. tileFrom is then that tile, and PlayGameCallback
    // later stands the guest on it.
    if (next) {
      positionFrom = positionTo;
      positionTo = next->transform().position();
    } else {
      isArrive = true;
    }
    progress -= kSecondsPerTile;
  }
  // The factor is one over kSecondsPerTile and has to change with it: 0.05 seconds into a leg
  // gives 0.25, a quarter of the way.
  const float t = progress * 5;
  StandAt(positionFrom + (positionTo - positionFrom) * t);
  owner_.SetAnimatorController(AnimatorControllerType::Run);
  if (positionTo.x > positionFrom.x) {
    owner_.transform().setLocalEulerAngles({0, 180, 0});
  } else if (positionTo.x < positionFrom.x) {
    owner_.transform().setLocalEulerAngles({0, 0, 0});
  }
  owner_.ChangeVertical(true);
}

void PlayInTileRoom::PlayGame() {
  const int room = owner_.RoomId;
  if (!isShowBeforePlay_) {
    if (curTime < showTimeBeforePlay_) {
      owner_.SetAnimatorController(AnimatorControllerType::Sit);
      GameMap* map = GlobalManager::instance().GameMap();
      AroundEnvironment* around = map ? map->MyEnvironment.get() : nullptr;
      // The bed is looked up again on each seated frame, so he follows it if it is moved. With no
      // bed found he sits where he stands.
      if (const engine::GameObject* bed = around ? around->FindGoByRoomidAndEquipmentId(room, "1") : nullptr) {
        engine::Vector3 at = bed->transform().position();
        at.z = at.y - kInFrontOfTheBed;
        owner_.transform().setPosition(at + engine::Vector3{0, kOnTheBed, 0});
      }
      const std::vector<EquipmentData>* slots = GlobalManager::instance().GetRoomDataById(room);
      // The bed's record is at index 1, hence the size check. Without a record the bed counts as
      // not turned.
      const bool turned = slots && slots->size() > 1 && (*slots)[1].isRotate;
      owner_.transform().setLocalEulerAngles({0, turned ? 0.0f : 180.0f, 0});
      SetBedInUse(room, true);
      curTime += engine::Time::deltaTime();
      return;
    }
    isShowBeforePlay_ = true;
    curTime = 0;
  }
  owner_.SetAnimatorController(AnimatorControllerType::Play);
  // A curTime of 0 marks the start of the sleep, when its length is read. Without a table row the
  // length is 0 and the stay ends in this same call.
  if (curTime == 0) {
    const GlobalTemplate* sleep = GlobalTemplate::Tem("shuijiaoTime");
    needPlayTime_ = sleep ? sleep->goobal_num : 0;
  }
  if (curTime >= needPlayTime_) {
    PlayGameCallback();
    return;
  }
  curTime += engine::Time::deltaTime();
}

void PlayInTileRoom::PlayGameCallback() {
  // He gets up off the bed onto the floor where his walk ended and pays there; the coin
  // drops on his far side from the way out, so that he never walks through it.
  engine::Vector3 beside = positionTo;
  // The tile's present position is preferred; the end of the last leg serves if the tile no longer
  // exists.
  if (const GameTile* arrived = tileFrom.get()) beside = arrived->transform().position();
  StandAt(beside);
  const GameTile* entry = Board() ? Board()->GetInPoint() : nullptr;
  // With the entry at x 3 and the guest at x 1, the coin drops at 0.2. Without an entry it drops
  // to the right.
  const float away = entry && beside.x < entry->transform().position().x ? -1.0f : 1.0f;
  owner_.PlayComplete(true, beside + engine::Vector3{away * kCoinAside, 0, 0});
  owner_.LeaveRooms();
  UserDataManager& save = UserDataManager::instance();
  save.SetTotalCustomerNum(save.TotalCustomerNum() + 1);
  save.SetDaily_customerNum(save.Daily_customerNum() + 1);
  SetBedInUse(owner_.RoomId, false);
  isSpawn = false;
  isArrive = false;
  isShowBeforePlay_ = false;
  curTime = 0;
}
