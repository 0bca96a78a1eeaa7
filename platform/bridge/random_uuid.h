#pragma once
#include <string>

// A new random identifier, a version-4 UUID: 32 lower-case hex digits grouped 8-4-4-4-12.
std::string RandomUuid();
