#pragma once
// The main screen: currencies and the buttons to every feature. Opened at start-up and
// kept hidden until the loading screens end.
#include "screens/frame/panel.h"

class UIMainPanelData : public PanelData {};

class UIMainPanel : public PanelOf<UIMainPanelData> {};
