#pragma once
// The reader of the build's settings: "SubGameSettingAsset" first, then "SettingAsset".
//
//   IScriptableObjectReader<SettingReader, SettingAsset>::ScriptableObject()->Language
#include <string>

#include "frame/settings_asset/scriptable_object_reader.h"
#include "frame/settings_asset/setting_asset.h"

class SettingReader : public IScriptableObjectReader<SettingReader, SettingAsset> {
 public:
  std::string ScriptableObjectAssetNameInResources() const override { return "SettingAsset"; }
  std::string SubGameScriptableObjectAssetNameInResources() const override { return "SubGameSettingAsset"; }
};
