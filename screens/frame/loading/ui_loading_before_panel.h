#pragma once
// The first loading screen, shown over everything while the game sets up.
#include "screens/frame/panel.h"

class UILoadingBeforePanelData : public PanelData {};

class UILoadingBeforePanel : public PanelOf<UILoadingBeforePanelData> {};
