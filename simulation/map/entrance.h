#pragma once
// The temple gate, first version: the live coin pickups on the map, kept as records. The
// pooled coin objects, their throw and the collection by area come with the map itself.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "frame/numbers/big_decimal.h"

class Entrance : public engine::Component {
 public:
  struct LiveCoin {
    engine::Vector3 position;
    BigDecimal gain;
    int areaId = 0;
  };

  std::vector<LiveCoin> liveCoins;

  // Drops a coin pickup carrying the gain at the world position, in the area's pick-up group.
  void ShowMoneyEffect(engine::Vector3 position, const BigDecimal& gain, int areaId);
};
