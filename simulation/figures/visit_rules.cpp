/*
 * Works out play times and coin areas from plain numbers, keeping no state and reading the global
 * table at each call.
 */
#include "simulation/figures/visit_rules.h"

#include "tables/global_template.h"

namespace {

float Global(const char* name) {
  const GlobalTemplate* row = GlobalTemplate::Tem(name);
  return row ? row->goobal_num : 0;
}

}  // namespace

namespace visit_rules {

float PlaySeconds(int roomId, bool guideStep4Done) {
  switch (roomId) {
    case 1: return Global("ketouTime") * (guideStep4Done ? 1.0f : 0.5f);
    case 5:
    case 13: return Global("ketouTime");
    case 9:
    case 11: return Global("shuijiaoTime");
    default: return 0;
  }
}

int CoinArea(int roomId, int pointIndex) {
  // Point 5 is in group 3 in room 1 but in group 2 in room 5, giving areas 13 and 52.
  const int group = pointIndex <= 2 ? 1 : pointIndex <= (roomId == 1 ? 4 : 5) ? 2 : 3;
  if (roomId == 1 || roomId == 5) return roomId * 10 + group;
  return roomId * 10;
}

}  // namespace visit_rules
