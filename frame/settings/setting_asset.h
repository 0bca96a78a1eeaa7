#pragma once
// The build's settings record, first version: only the language the game runs in, which
// the start-up sets from the device. The other settings and the loading of the record
// from the built-in resources come with the settings asset itself.
#include "engine/device.h"

struct SettingAsset {
  engine::SystemLanguage Language = engine::SystemLanguage::English;
};

// Loads a settings record once and keeps it for the whole process.
template <class READER_T, class ASSET_T>
class IScriptableObjectReader {
 public:
  static ASSET_T* ScriptableObject() {
    static ASSET_T s_asset;
    return &s_asset;
  }
};

class SettingReader : public IScriptableObjectReader<SettingReader, SettingAsset> {};

inline SettingAsset& CurrentSettingAsset() { return *IScriptableObjectReader<SettingReader, SettingAsset>::ScriptableObject(); }
