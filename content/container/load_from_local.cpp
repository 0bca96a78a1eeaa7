/*
 * Loads a container from a folder without blocking, then places its main asset in the world; it
 * ends early when no bundle came.
 */
#include "content/container/asset_bundle.h"
#include "content/file/file_helper.h"
#include "engine/log.h"
#include "engine/world.h"

engine::Task FileHelper::LoadAssetbundleFromLocal(std::string folder, std::string fileName) {
  const std::shared_ptr<AssetBundleCreateRequest> request = AssetBundle::LoadFromFileAsync(folder + "/" + fileName);
  // The coroutine frame holds request through the wait, so the plain pointer in the condition
  // stays valid.
  AssetBundleCreateRequest* waited = request.get();
  co_await engine::WaitUntil{[waited] { return waited->isDone(); }};
  const auto bundle = request->assetBundle();
  if (!bundle) co_return;
  if (bundle->mainAsset().empty()) {
    engine::Log::Error("Container " + bundle->name() + " names no main asset to place");
    co_return;
  }
  if (const auto main = bundle->LoadTemplate(bundle->mainAsset())) engine::World::Instantiate(main->root);
}
