#include "simulation/map/room_with_play.h"

#include "engine/params.h"

void RoomWithPlay::Configure(const engine::Params& params) {
  RoomId = params.value("RoomId", RoomId);
  params.reference("DoorTrs", DoorTrs);
  params.reference("LineTopTrs", LineTopTrs);
  m_intervalDistanceOfLine = params.vector3("m_intervalDistanceOfLine", m_intervalDistanceOfLine);
  mPointNum = params.value("mPointNum", mPointNum);
}

void RoomWithPlay::Init() { mPointStates.assign(static_cast<size_t>(mPointNum > 0 ? mPointNum : 0), false); }
