#pragma once
// The platform's scene component types, by the names scene and template files use.
void RegisterPlatformTypes();
