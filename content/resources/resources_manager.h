#pragma once
// The resource facade: an asset by its project path ("Assets/Game/…"), from the pack
// managers first (the main app's or the sub-game's, then the main app's copy of a
// sub-game path), then from the built-in resources with the path made relative to their
// project folder. The load pattern says which sources may be asked.
#include <memory>
#include <string>

#include "content/container/assets.h"
#include "content/file/file_helper.h"
#include "content/managers/asset_bundle_manager.h"
#include "content/pack/load_pattern.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources.h"

class ResourcesManager {
 public:
  static inline const std::string RESOURCES_LOCAL_DIRECTORY = "Assets/Resources/";
  static inline const std::string GAME_FOLDER = "";
  // "Assets/Game/" + GAME_FOLDER + "/": with no folder, "Assets/Game//".
  static inline const std::string SUBGAME_RESOURCES_DIRECTORY = "Assets/Game/" + GAME_FOLDER + "/";
  static inline const std::string MAINGAME_RESOURCES_DIRECTORY = "Assets/MainApp/";

  static const ILoadPattern& LoadPattern();
  static void SetLoadPattern(std::shared_ptr<ILoadPattern> pattern);

  // T: TextAsset, TemplateAsset or engine::AudioClip.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path, bool isMainApp) {
    if (auto asset = LoadInEditor<T>(path)) return asset;
    const LoadPatternEnum pattern = LoadPattern().ResourcesLoadPatternEnum();
    if (pattern == LoadPatternEnum::AssetBundle || pattern == LoadPatternEnum::All) {
      PackManagerBase* manager = nullptr;
      if (path.find(MAINGAME_RESOURCES_DIRECTORY) != std::string::npos || isMainApp) {
        manager = AssetBundleManager::Instance();
      } else {
        manager = AssetBundleSubGameManager::Instance();
      }
      if (manager)
        if (auto asset = manager->template LoadAsset<T>(path)) return asset;
      const std::string mainPath = MainAppPath(path);
      if (PackManagerBase::ShouldFallbackFromMain(mainPath, path))
        if (auto* main = AssetBundleManager::Instance())
          if (auto asset = main->template LoadAsset<T>(mainPath)) return asset;
    }
    if (pattern == LoadPatternEnum::Original || pattern == LoadPatternEnum::All) return LoadResources<T>(path);
    return nullptr;
  }

  template <class T>
  static std::shared_ptr<T> LoadByRelativePath(const std::string& path) {
    return Load<T>(SUBGAME_RESOURCES_DIRECTORY + path, false);
  }

  // From the sub-game pack only; a missing container starts its download in the background.
  template <class T>
  static std::shared_ptr<T> TryLoadByRelativePath(const std::string& path, bool isClearExistedTasks) {
    const std::string full = SUBGAME_RESOURCES_DIRECTORY + path;
    if (auto asset = LoadInEditor<T>(full)) return asset;
    auto* manager = AssetBundleSubGameManager::Instance();
    return manager ? manager->template TryLoadAsset<T>(full, isClearExistedTasks) : nullptr;
  }

  template <class T>
  static std::shared_ptr<T> LoadResources(const std::string& path) {
    const std::string relative = BuiltInPath(path);
    if constexpr (std::is_same_v<T, engine::AudioClip>) {
      return engine::AudioClip::Load(relative);
    } else if constexpr (std::is_same_v<T, TextAsset>) {
      auto text = engine::Resources::LoadText(relative);
      return text ? std::make_shared<TextAsset>(TextAsset{LastSegment(relative), std::move(*text)}) : nullptr;
    } else {
      static_assert(std::is_same_v<T, TemplateAsset>, "an asset kind the resources hold");
      const auto* root = engine::Resources::Resolve(relative, {".json"}) ? engine::Resources::LoadJson(relative) : nullptr;
      return root ? std::make_shared<TemplateAsset>(TemplateAsset{LastSegment(relative), *root}) : nullptr;
    }
  }

  // The editor's own loads; there is no editor here.
  template <class T>
  static std::shared_ptr<T> LoadInEditor(const std::string& /*path*/) {
    return nullptr;
  }

  // The path the built-in resources are asked for: no extension, relative to
  // "Assets/Resources/" when it lies below it.
  static std::string BuiltInPath(const std::string& path) {
    return FileHelper::AbsoluteToRelativePath(RESOURCES_LOCAL_DIRECTORY, FileHelper::GetPathWithoutExtension(path));
  }
  // Every sub-game prefix replaced by the main app's.
  static std::string MainAppPath(const std::string& path);

 private:
  static std::string LastSegment(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
};
