#pragma once
// The screens' component types and panel classes under the names templates use, the
// interface toolkit's own types, and the headless host's "dump ui" and "press" commands;
// the lower libraries' hooks into the panels and the rules' interface (RegisterScreensHooks,
// which installs the interface through RegisterGameUi); and the screens' resets between
// two games in one process.

void RegisterScreensTypes();
void RegisterScreensHooks();
void RegisterGameUi();
void RegisterScreensResets();
