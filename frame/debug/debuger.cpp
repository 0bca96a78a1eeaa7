/*
 * Forwards each line to the engine log at its own level while EnableLog is set; the object
 * argument is ignored.
 */
#include "frame/debug/debuger.h"

#include "engine/log.h"

void Debuger::Log(std::string_view message, const engine::GameObject*) {
  if (EnableLog) engine::Log::Info(message);
}

void Debuger::LogError(std::string_view message, const engine::GameObject*) {
  if (EnableLog) engine::Log::Error(message);
}

void Debuger::LogWarning(std::string_view message, const engine::GameObject*) {
  if (EnableLog) engine::Log::Warning(message);
}
