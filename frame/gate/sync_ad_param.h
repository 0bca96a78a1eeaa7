#pragma once
// The start-up's one request for the remote ad timings, as a per-frame task. A request
// that runs out of time counts as a network error; a delay below 0 in the answer is
// ignored.
#include <string>

#include "engine/task.h"

inline constexpr const char* kAdParamPath = "/review_app/h5/ad_param/v1";

// The request's address: the status service, the path and the fixed query.
std::string AdParamUrl(const std::string& statusServiceBase);

engine::Task SyncAdParam();
