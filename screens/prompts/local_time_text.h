#pragma once
// Local dates and times as the prompts store them: "YYYY-MM-DDTHH:MM:SS" (ISO 8601), the
// same on every device whatever its language, so a stored date always reads back.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/clock.h"

std::string LocalTimeText(const engine::CivilTime& time);
// None for anything but that exact form of a real date and time.
std::optional<engine::CivilTime> ParseLocalTimeText(const std::string& text);
// Seconds from 1970-01-01 00:00 of the same local calendar.
std::int64_t LocalSeconds(const engine::CivilTime& time);
