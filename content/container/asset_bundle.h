#pragma once
// The asset-container loader. A container is opened from a file, from bytes (checked
// against a CRC-32 unless it is 0) or in the background; one container of a name is
// loaded at a time. It gives its assets by path, in any letter case: texts and binary
// files, JSON templates (".prefab", ".json"), sounds (".ogg", ".wav", ".mp3") and scene
// texts, and a pack's main manifest container gives its record. A damaged container
// gives none, with the reason logged.
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/container/assets.h"
#include "content/container/container_format.h"
#include "engine/audio/audio_clip.h"

class AssetBundleCreateRequest;

class AssetBundle {
 public:
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::uint32_t crc = 0);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::uint32_t crc = 0);
  // The reading and checking run on a worker thread; the container joins the loaded list
  // when the request is first seen done on the calling thread.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path, std::uint32_t crc = 0);
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

  explicit AssetBundle(container_format::Contents contents);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The name its index gives, or the one its loader gave it since.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool loaded() const { return loaded_; }
  bool Contains(const std::string& path) const;
  const std::vector<std::string>& GetAllAssetNames() const { return contents_.index.assets; }
  bool isStreamedSceneAssetBundle() const { return !contents_.index.scenes.empty(); }
  // The asset a copy of the whole container places; empty when it names none.
  const std::string& mainAsset() const { return contents_.index.main; }

  // The bytes of an asset or scene; none when the container lacks it or is unloaded.
  std::optional<std::string> LoadBytes(const std::string& path) const;
  std::shared_ptr<TextAsset> LoadTextAsset(const std::string& path);
  std::shared_ptr<TemplateAsset> LoadTemplate(const std::string& path);
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path);
  // The text of a scene, by its path or by its name (the last segment without extension).
  std::optional<std::string> LoadSceneText(const std::string& sceneNameOrPath) const;
  // The record of a main manifest container, asked for as "AssetBundleManifest".
  std::shared_ptr<AssetBundleManifest> LoadManifest(const std::string& name = "AssetBundleManifest");

  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& path) {
    if constexpr (std::is_same_v<T, TextAsset>) return LoadTextAsset(path);
    else if constexpr (std::is_same_v<T, TemplateAsset>) return LoadTemplate(path);
    else if constexpr (std::is_same_v<T, engine::AudioClip>) return LoadAudioClip(path);
    else if constexpr (std::is_same_v<T, AssetBundleManifest>) return LoadManifest(path);
    else static_assert(sizeof(T) == 0, "not an asset kind a container holds");
  }

  // Leaves the loaded list. With unloadAllLoadedObjects, sounds it gave drop their data.
  void Unload(bool unloadAllLoadedObjects);

 private:
  friend class AssetBundleCreateRequest;
  // Joins the loaded list; none (logged) when one of that name is loaded already.
  static std::shared_ptr<AssetBundle> Register(std::optional<container_format::Contents> contents);
  static std::optional<container_format::Contents> Open(std::string_view bytes, std::uint32_t crc,
                                                        const std::string& what);

  container_format::Contents contents_;
  std::string name_;
  // What it gave, by lower-case path, so that a second load gives the same object.
  std::unordered_map<std::string, std::shared_ptr<TextAsset>> texts_;
  std::unordered_map<std::string, std::shared_ptr<TemplateAsset>> templates_;
  std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
  std::shared_ptr<AssetBundleManifest> manifest_;
  bool loaded_ = true;
};

// A background open. Poll isDone once a frame; assetBundle is valid once done.
class AssetBundleCreateRequest {
 public:
  explicit AssetBundleCreateRequest(std::future<std::optional<container_format::Contents>> work);
  bool isDone();
  std::shared_ptr<AssetBundle> assetBundle();

 private:
  std::future<std::optional<container_format::Contents>> work_;
  std::shared_ptr<AssetBundle> bundle_;
  bool finished_ = false;
};
