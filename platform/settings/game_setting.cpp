/*
 * Passes named values straight to the engine's preference store and keeps no copy, so a read goes
 * to the store. The overload picks the stored type on a write and the method name picks it on a
 * read, so callers must keep the two matched for a name.
 */
#include "platform/settings/game_setting.h"

#include "engine/prefs.h"

void GameSetting::SetConfig(std::string_view name, std::string_view value) {
  engine::Prefs::SetString(name, value);
  engine::Prefs::Save();
}

void GameSetting::SetConfig(std::string_view name, int value) {
  engine::Prefs::SetInt(name, value);
  engine::Prefs::Save();
}

void GameSetting::SetConfig(std::string_view name, float value) {
  engine::Prefs::SetFloat(name, value);
  engine::Prefs::Save();
}

std::string GameSetting::GetConfig(std::string_view name, std::string_view defaultValue) {
  return engine::Prefs::GetString(name, defaultValue);
}

int GameSetting::GetConfig_Int(std::string_view name, int defaultValue) {
  return engine::Prefs::GetInt(name, defaultValue);
}

float GameSetting::GetConfig_Float(std::string_view name, float defaultValue) {
  return engine::Prefs::GetFloat(name, defaultValue);
}
