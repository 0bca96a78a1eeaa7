#pragma once
// The start-up's one request for the remote ad timings, as a per-frame task. A request
// that runs out of time, or whose answer is longer than any ad timings would be, counts as
// a network error; a delay outside 0 to 3600 s in the answer is ignored.
#include <cstdint>
#include <string>

#include "engine/task.h"

inline constexpr const char* kAdParamPath = "/review_app/h5/ad_param/v1";
inline constexpr std::int64_t kAdParamMaxBodyBytes = 16 * 1024;
inline constexpr int kLongestAdDelaySeconds = 3600;

// The request's address: the status service, the path and the fixed query.
std::string AdParamUrl(const std::string& statusServiceBase);

engine::Task SyncAdParam();
