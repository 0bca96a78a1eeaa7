#include "simulation/map/entrance.h"

void Entrance::ShowMoneyEffect(engine::Vector3 position, const BigDecimal& gain, int areaId) {
  liveCoins.push_back({position, gain, areaId});
}
