/*
 * Poses free and resting retainers alike for every bed, so the index goes unused.
 */
#include "simulation/map/room12_mgr.h"

#include "simulation/figures/customer.h"

void Room12Mgr::ShowFree(Customer& figure, int /*index*/) { figure.WhenIamInRoom4_state0(false); }

void Room12Mgr::ShowResting(Customer& figure, int /*index*/) { figure.WhenIamInRoom12_state2(true); }
