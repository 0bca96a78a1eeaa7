#pragma once
// Script commands for the headless host:
//   dump ui               every registered panel (class, layer, shown or hidden) and
//                         every object below it: path, active flag, text, sprite, fill
//   press PANEL PATH      clicks the button or toggle at PATH inside the panel PANEL
//   dump toasts           the texts of the toasts shown, oldest first (JSON)
// the tap target
//   ui PANEL PATH [DX DY] the centre of an object of an open panel, DX DY reference pixels
//                         to the right and down, so that a tap there goes through the hit
//                         test and any overlay's filter as a finger's would
// and the conditions
//   panel NAME shown|hidden|open|closed
//   toast TEXT            a toast with exactly this text has been shown
#include <string>

void RegisterUiHarnessCommands();
// The "dump ui" text.
std::string DumpPanels();
