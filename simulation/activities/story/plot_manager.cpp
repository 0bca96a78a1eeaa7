#include "simulation/activities/story/plot_manager.h"

// No story spot exists yet, so there is no visitor to pick.
void PlotManager::CheckPlot() {}
