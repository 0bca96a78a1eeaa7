// The content layer's state between two games in one process (engine/resets.h).
#include "content/container/asset_bundle.h"
#include "content/file/file_helper.h"
#include "content/file/platform.h"
#include "content/pack/common.h"
#include "content/register_types.h"
#include "content/registry/local_game_state_info.h"
#include "engine/resets.h"

void RegisterContentResets() {
  engine::Resets::Add("content folders", [] {
    Platform::Forget();
    AssetBundlePacker::Common::Forget();
    // Cleared as well, so that the next game does not call a function the previous one installed.
    AssetBundlePacker::Common::GetAssetBundleDownloadURLBySubGameFunc = nullptr;
    LocalGameStateInfo::Forget();
  });
  // A separate entry from the folders, because it drops loaded containers and not remembered paths
  // or settings.
  engine::Resets::Add("content containers", [] { AssetBundle::UnloadAllAssetBundles(true); });
}
