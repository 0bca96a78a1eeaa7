#pragma once
// Registers the simulation's scene component types under the names scene files use.
void RegisterSimulationTypes();
