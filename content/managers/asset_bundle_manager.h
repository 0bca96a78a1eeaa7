#pragma once
// The two pack managers: AssetBundleManager owns the main app's pack "mainapp",
// AssetBundleSubGameManager one named sub-game pack at a time. Each is one component
// under the persistent root object "Boot", made on first access.
#include <filesystem>
#include <functional>
#include <string>

#include "content/managers/pack_manager_base.h"
#include "frame/singletons/mono_singleton.h"

template <class T>
class AssetBundleBaseGameManager : public MonoSingleton<T, PackManagerBase> {
 public:
  PackManagerBase::ClassState& Shared() override { return ClassWide(); }
  static PackManagerBase::ClassState& ClassWide() {
    static PackManagerBase::ClassState state;
    return state;
  }
};

class AssetBundleManager : public AssetBundleBaseGameManager<AssetBundleManager> {
 public:
  // Relaunches a manager whose previous launch has ended; false while one runs or none ran.
  bool Relaunch();
  void Launch() override;
  // Once per app version, when the settings ask for it: the writable pack root and the
  // sub-games' temporary folders go. False when a deletion failed.
  bool ClearErrorCache();
  // How a folder is deleted with its content; a test swaps it to make a deletion fail.
  static inline std::function<void(const std::filesystem::path&, std::error_code&)> RemoveFolder =
      [](const std::filesystem::path& folder, std::error_code& ec) { std::filesystem::remove_all(folder, ec); };
};

class AssetBundleSubGameManager : public AssetBundleBaseGameManager<AssetBundleSubGameManager> {
 public:
  bool Relaunch(const std::string& gamePackName, bool isSkipAssetBundle);
  // Its launch hook stays the base's empty one: a sub-game pack is launched by name.
  using PackManagerBase::Launch;
  void Launch(const std::string& gamePackName, bool isSkipAssetBundle);
  using PackManagerBase::LoadAssetBundle;
  Container LoadAssetBundle(const std::string& name) override;
};
