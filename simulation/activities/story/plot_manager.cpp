#include "simulation/activities/story/plot_manager.h"

// No story spot exists yet, so there is no visitor to pick.
void PlotManager::CheckPlot() {}

// No story spot shows a visitor yet, so a tap on one has nobody to talk to.
void PlotManager::OpenPanel(int) {}
