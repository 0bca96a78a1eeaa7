#pragma once
// Registers the frame's scene component types under the names scene files use.
void RegisterFrameTypes();
