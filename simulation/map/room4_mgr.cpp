#include "simulation/map/room4_mgr.h"

void Room4Mgr::FlushMonks(bool) {}
