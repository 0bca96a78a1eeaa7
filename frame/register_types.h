#pragma once
// Registers the frame's scene component types under the names scene files use, fills in
// the platform's hooks into the frame (RegisterFrameHooks) and registers the frame's
// resets between two games in one process (RegisterFrameResets).
void RegisterFrameTypes();
void RegisterFrameHooks();
void RegisterFrameResets();
