#pragma once
// Script commands for the headless host:
//   dump ui               every registered panel (class, layer, shown or hidden) and
//                         every object below it: path, active flag, text, sprite, fill
//   press PANEL PATH      clicks the button or toggle at PATH inside the panel PANEL
#include <string>

void RegisterUiHarnessCommands();
// The "dump ui" text.
std::string DumpPanels();
