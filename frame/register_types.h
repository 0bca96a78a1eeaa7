#pragma once
// Registers the frame's scene component types under the names scene files use, and
// fills in the platform's hooks into the frame (RegisterFrameHooks).
void RegisterFrameTypes();
void RegisterFrameHooks();
