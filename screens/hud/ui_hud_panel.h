#pragma once
// The HUD layer: the widgets that hang over things in the temple scene. Opened once at
// start-up on the layer under the pages; its widgets come with the HUD screens.
#include "screens/frame/panel.h"

class UIHudPanelData : public PanelData {};

class UIHudPanel : public PanelOf<UIHudPanelData> {};
