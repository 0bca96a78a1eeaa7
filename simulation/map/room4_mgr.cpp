#include "simulation/map/room4_mgr.h"

#include "simulation/figures/customer.h"

namespace {

// Figures from this one on (monks 6 to 10) take the turned poses.
constexpr int kFirstTurned = 5;

}  // namespace

void Room4Mgr::ShowFree(Customer& figure, int index) { figure.WhenIamInRoom4_state0(index >= kFirstTurned); }

void Room4Mgr::ShowResting(Customer& figure, int index) { figure.WhenIamInRoom4_state2(index >= kFirstTurned); }
