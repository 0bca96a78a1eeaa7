#include "simulation/map/room12_mgr.h"

void Room12Mgr::FlushMonks(bool) {}
