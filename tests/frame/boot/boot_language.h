#pragma once
#include "engine/device.h"

// The language the boot tests start the game in, as the hosts pass it.
inline constexpr int kChineseSimplified = static_cast<int>(engine::SystemLanguage::ChineseSimplified);
