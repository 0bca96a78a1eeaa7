/*
 * Counts each pulse for the whole process and logs it.
 */
#include "platform/sound/vibration.h"

#include "engine/log.h"

namespace {
int g_count = 0;
}

void Vibration::Vibrate() {
  ++g_count;
  engine::Log::Info("Vibrate");
}

int Vibration::count() { return g_count; }
