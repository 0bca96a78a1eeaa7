/*
 * Turns container bytes into loaded bundles and gives out their assets. Each way of loading goes
 * through Open, which checks and parses, and then Register, which adds the bundle to the list
 * shared by the process. Assets are made at the first request and kept by lower-case path until
 * Unload, which takes the bundle off the list and drops them. After that the bundle gives nothing
 * more.
 */
#include "content/container/asset_bundle.h"

#include <algorithm>
#include <fstream>
#include <mutex>

#include "content/file/file_helper.h"
#include "content/file/resolve_under.h"
#include "engine/log.h"
#include "engine/platform_folders.h"
#include "frame/crypto/crypt_utils.h"

namespace {

// The list has no lock, so it has to stay on one thread; the background load keeps to this by
// running only Open on its worker.
std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
  static std::vector<std::shared_ptr<AssetBundle>> loaded;
  return loaded;
}

std::string Stem(const std::string& path) {
  const auto slash = path.rfind('/');
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  // "ui/Main.v2.prefab" gives "Main.v2". A dot in first place is no extension, so ".json" stays
  // whole.
  if (const auto dot = last.rfind('.'); dot != std::string::npos && dot > 0) last.erase(dot);
  return last;
}

bool EndsWith(const std::string& text, std::string_view ending) { return text.ends_with(ending); }

}  // namespace

std::optional<container_format::Contents> AssetBundle::Open(std::string_view bytes, std::uint32_t crc,
                                                            const std::string& what) {
  // Checked over the whole input before parsing, so damaged bytes do not reach the reader.
  if (crc != 0) {
    const auto actual = static_cast<std::uint32_t>(CryptUtils::CRC32(AsBytes(bytes)));
    if (actual != crc) {
      engine::Log::Error("Container " + what + " fails its CRC check");
      return std::nullopt;
    }
  }
  std::string error;
  auto contents = container_format::Read(bytes, error);
  if (!contents) engine::Log::Error("Container " + what + " cannot be opened: " + error);
  return contents;
}

std::shared_ptr<AssetBundle> AssetBundle::Register(std::optional<container_format::Contents> contents) {
  // Lets the callers pass on the result of a failed Open, which has already been logged.
  if (!contents) return nullptr;
  // Compares with the current name of each loaded bundle, which SetName may have changed, not with
  // the one in its index.
  for (const auto& loaded : Loaded())
    if (loaded->name() == contents->index.name) {
      engine::Log::Error("The container " + contents->index.name + " is already loaded");
      return nullptr;
    }
  auto bundle = std::make_shared<AssetBundle>(std::move(*contents));
  Loaded().push_back(bundle);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint32_t crc) {
  const auto bytes = FileHelper::ReadAllBytes(path);
  if (!bytes) {
    engine::Log::Error("Container file not found: " + path);
    return nullptr;
  }
  return Register(Open(*bytes, crc, path));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::uint32_t crc) {
  return Register(Open(bytes, crc, "from memory"));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path, std::uint32_t crc) {
  // Path and CRC are captured by value because the worker may outlive this call. A future from
  // std::async waits in its destructor, so dropping an unfinished request blocks until the worker
  // ends.
  return std::make_shared<AssetBundleCreateRequest>(std::async(std::launch::async, [path, crc] {
    const auto bytes = FileHelper::ReadAllBytes(path);
    if (!bytes) {
      engine::Log::Error("Container file not found: " + path);
      return std::optional<container_format::Contents>{};
    }
    return Open(*bytes, crc, path);
  }));
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return Loaded(); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
  // A copy, since each Unload erases its bundle from the list itself.
  const auto loaded = Loaded();
  for (const auto& bundle : loaded) bundle->Unload(unloadAllLoadedObjects);
}

AssetBundle::AssetBundle(container_format::Contents contents)
    : contents_(std::move(contents)), name_(contents_.index.name) {}

AssetBundle::~AssetBundle() = default;

bool AssetBundle::Contains(const std::string& path) const {
  return loaded_ && contents_.files.contains(container_format::LowerCase(path));
}

std::optional<std::string> AssetBundle::LoadBytes(const std::string& path) const {
  if (!loaded_) return std::nullopt;
  const auto found = contents_.files.find(container_format::LowerCase(path));
  if (found == contents_.files.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<TextAsset> AssetBundle::LoadTextAsset(const std::string& path) {
  const std::string key = container_format::LowerCase(path);
  if (auto held = texts_.find(key); held != texts_.end() && loaded_) return held->second;
  auto bytes = LoadBytes(path);
  if (!bytes) return nullptr;
  // The stem keeps the letter case of the first caller's path. A later load in another case gets
  // this same object.
  auto asset = std::make_shared<TextAsset>(TextAsset{Stem(path), std::move(*bytes)});
  texts_[key] = asset;
  return asset;
}

std::shared_ptr<TemplateAsset> AssetBundle::LoadTemplate(const std::string& path) {
  const std::string key = container_format::LowerCase(path);
  // Tested on the lower-case key, so ".PREFAB" passes as well.
  if (!EndsWith(key, ".prefab") && !EndsWith(key, ".json")) return nullptr;
  if (auto held = templates_.find(key); held != templates_.end() && loaded_) return held->second;
  const auto bytes = LoadBytes(path);
  if (!bytes) return nullptr;
  // With exceptions off, malformed text comes back as a discarded value, which the next test
  // catches.
  nlohmann::json root = nlohmann::json::parse(*bytes, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Error("Template " + path + " in container " + name() + " is no JSON object");
    return nullptr;
  }
  auto asset = std::make_shared<TemplateAsset>(TemplateAsset{Stem(path), std::move(root)});
  templates_[key] = asset;
  return asset;
}

std::shared_ptr<engine::AudioClip> AssetBundle::LoadAudioClip(const std::string& path) {
  const std::string key = container_format::LowerCase(path);
  if (!EndsWith(key, ".ogg") && !EndsWith(key, ".wav") && !EndsWith(key, ".mp3")) return nullptr;
  if (auto held = clips_.find(key); held != clips_.end() && loaded_) return held->second;
  const auto bytes = LoadBytes(path);
  if (!bytes) return nullptr;
  // The audio device plays files, so the sound is put where the system may clear it.
  const auto file = ResolveUnder(engine::PlatformFolders::Temporary() / "containers", name() + "/" + key);
  // No sound when the container's name and the asset path together would leave the folder.
  if (!file) return nullptr;
  try {
    // The container's name is part of the path, so "sfx/hit.ogg" in two containers makes two
    // files.
    FileHelper::WriteBytesToFile(file->string(), bytes->data(), static_cast<std::int64_t>(bytes->size()));
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("Cannot unpack a sound: ") + failure.what());
    return nullptr;
  }
  auto clip = std::make_shared<engine::AudioClip>(path, file->string());
  clips_[key] = clip;
  return clip;
}

std::optional<std::string> AssetBundle::LoadSceneText(const std::string& sceneNameOrPath) const {
  if (!loaded_) return std::nullopt;
  const std::string wanted = container_format::LowerCase(sceneNameOrPath);
  // The first match in index order wins, so of two scenes with the same name in different folders
  // the later one is found only by its full path.
  for (const std::string& path : contents_.index.scenes)
    if (container_format::LowerCase(path) == wanted || container_format::LowerCase(Stem(path)) == wanted)
      return LoadBytes(path);
  return std::nullopt;
}

std::shared_ptr<AssetBundleManifest> AssetBundle::LoadManifest(const std::string& assetName) {
  // Unlike asset paths, this name has to match in letter case too.
  if (!loaded_ || !contents_.index.manifest || assetName != container_format::kManifestAssetName) return nullptr;
  // Copied out of the index at the first request; later requests share that object.
  if (!manifest_) manifest_ = std::make_shared<AssetBundleManifest>(*contents_.index.manifest);
  return manifest_;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!loaded_) return;
  // Set before anything else, so a second call returns at once.
  loaded_ = false;
  auto& loaded = Loaded();
  const auto held = std::find_if(loaded.begin(), loaded.end(), [this](const auto& bundle) { return bundle.get() == this; });
  // The list may hold the last reference; this object lives to the end of the call.
  std::shared_ptr<AssetBundle> self;
  if (held != loaded.end()) {
    self = std::move(*held);
    loaded.erase(held);
  }
  // Only sounds are told to drop their data; texts and templates a caller still holds stay usable.
  if (unloadAllLoadedObjects)
    for (auto& [key, clip] : clips_) clip->UnloadAudioData();
  texts_.clear();
  templates_.clear();
  clips_.clear();
}

AssetBundleCreateRequest::AssetBundleCreateRequest(std::future<std::optional<container_format::Contents>> work)
    : work_(std::move(work)) {}

bool AssetBundleCreateRequest::isDone() {
  if (finished_) return true;
  // A wait of zero seconds only asks for the state and does not block the frame.
  if (work_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // A future gives its result only once, so finished_ guards this line. Registering here rather
  // than on the worker keeps the list on the polling thread.
  bundle_ = AssetBundle::Register(work_.get());
  // Also set when the load failed: the request is then done and its bundle is null.
  finished_ = true;
  return true;
}

// Polls by itself, so asking for the bundle can be what registers it.
std::shared_ptr<AssetBundle> AssetBundleCreateRequest::assetBundle() { return isDone() ? bundle_ : nullptr; }
