/*
 * Defines FlushMonks as a no-op: the flag is ignored.
 */
#include "simulation/rooms/room12_mgr.h"

void Room12Mgr::FlushMonks(bool) {}
