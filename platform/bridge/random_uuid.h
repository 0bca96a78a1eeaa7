#pragma once
#include <string>

// A new random 128-bit identifier as 32 lower-case hex digits grouped 8-4-4-4-12.
std::string RandomUuid();
