#pragma once
// Registers the simulation's scene component types under the names scene files use, and
// fills in the frame's hooks into the map and the activity managers
// (RegisterSimulationHooks).
void RegisterSimulationTypes();
void RegisterSimulationHooks();
