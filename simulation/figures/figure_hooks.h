#pragma once
// What a visit asks of the visitor-kind tasks: the extra coins a kind's level adds to
// each visit, and counting a meeting with a kind already known. Until the tasks fill
// them in, a kind adds nothing and meetings are not counted.
#include <string>

#include "engine/hook.h"

struct FigureHooks {
  static inline engine::Hook<float(const std::string& kind)> GainByCustomerId;
  static inline engine::Hook<void(const std::string& kind)> AddCustomerClickCount;
};
