#pragma once
// The platform's scene component types, by the names scene and template files use, and
// the platform's resets between two games in one process (RegisterPlatformResets).
void RegisterPlatformTypes();
void RegisterPlatformResets();
