#pragma once
// The tutorial's panels and overlay, the main screen's offers, the settings screen and
// the small interface widgets that templates carry.
void RegisterTutorialTypes();
