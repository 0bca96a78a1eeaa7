#pragma once

// A guard against a hang, far above any answer the request tests script.
inline constexpr double kSafetyTimeout = 10;
