#pragma once
// Loads a settings record from the built-in resources on first use and keeps it for the
// process, so every part of the program reads and writes the same object. A reader
// names two resources: the sub-game's, tried first, and the main one. ASSET_T is
// default-constructible and takes its stored values through ApplyJson.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/install_files.h"
#include "engine/resources.h"
#include "frame/debug/debuger.h"

template <class READER_T, class ASSET_T>
class IScriptableObjectReader {
 public:
  virtual ~IScriptableObjectReader() = default;

  virtual std::string ScriptableObjectAssetNameInResources() const = 0;
  virtual std::string SubGameScriptableObjectAssetNameInResources() const = 0;

  // The held record, loaded on first use; none (logged) while neither resource exists.
  static ASSET_T* ScriptableObject() {
    if (!s_asset) s_asset = Load(Reader().SubGameScriptableObjectAssetNameInResources());
    if (!s_asset) {
      const std::string name = Reader().ScriptableObjectAssetNameInResources();
      s_asset = Load(name);
      if (!s_asset) Debuger::LogError("Resources 资源目录中无法找到 配置文件 -> " + name);
    }
    return s_asset.get();
  }

  // Overlays the held record with the install's "settingasset.json": the fields it names
  // replace the record's.
  static void ResetToStreamingAssetJson() {
    if (!s_asset) return;
    const std::string text = engine::InstallFiles::ReadAllText("settingasset.json");
    if (text.empty()) return;
    const nlohmann::json overlay = nlohmann::json::parse(text, nullptr, false);
    if (overlay.is_discarded()) {
      Debuger::LogError("settingasset.json is not JSON");
      return;
    }
    s_asset->ApplyJson(overlay);
  }

  // Forgets the held record, so the next access loads it again (a fresh process).
  static void Unload() { s_asset.reset(); }

 private:
  static READER_T& Reader() {
    if (!s_reader) s_reader = std::make_unique<READER_T>();
    return *s_reader;
  }

  // A missing resource is no error here: the caller decides what absence means.
  static std::unique_ptr<ASSET_T> Load(const std::string& name) {
    if (!engine::Resources::Resolve(name, {".json"})) return nullptr;
    const nlohmann::json* stored = engine::Resources::LoadJson(name);
    if (stored == nullptr) return nullptr;
    auto asset = std::make_unique<ASSET_T>();
    asset->ApplyJson(*stored);
    return asset;
  }

  static inline std::unique_ptr<READER_T> s_reader;
  static inline std::unique_ptr<ASSET_T> s_asset;
};
