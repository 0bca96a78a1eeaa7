#pragma once
// The build's settings record as the start-up and the facade use it: the held record of
// the settings reader, or, while no settings resource exists, one record of defaults for
// the process, so that the language chosen at start-up is kept either way.
#include "frame/settings_asset/setting_reader.h"

inline SettingAsset& CurrentSettingAsset() {
  if (SettingAsset* held = IScriptableObjectReader<SettingReader, SettingAsset>::ScriptableObject()) return *held;
  static SettingAsset defaults;
  return defaults;
}
