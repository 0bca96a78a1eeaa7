#pragma once
// A room that visitors play in, as the scene sets it up: its id, its door and the head of
// its waiting line inside its room view, the step from one place in the line to the next,
// and how many play points it has. Init makes every point free. Taking and freeing the
// points and the waiting line itself come with the visitors.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class GameObject;
}

class RoomWithPlay : public engine::Component {
 public:
  int RoomId = 0;
  engine::Handle<engine::GameObject> DoorTrs;
  engine::Handle<engine::GameObject> LineTopTrs;
  engine::Vector3 m_intervalDistanceOfLine{-0.4f, -0.3f, 0};
  int mPointNum = 0;
  // True while a point is taken.
  std::vector<bool> mPointStates;

  void Configure(const engine::Params& params) override;
  void Init();
};
