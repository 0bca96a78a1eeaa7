// The steps that go to the interface: the reference resolution and the panels.
// First version: the panel framework is not in the tree yet, so these steps change
// nothing; they are pointed at the framework when it lands.
#include "frame/gate/game_services.h"

void GameServices::SetReferenceResolution(float, float, float) {}

void GameServices::OpenPanel(const std::string&, int) {}

void GameServices::HidePanel(const std::string&) {}
