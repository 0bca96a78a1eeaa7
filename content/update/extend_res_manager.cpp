/*
 * Looks up a record by id, resolves its local path against the player's data folder and waits for
 * one download into the resulting folder and file name.
 */
#include "content/update/extend_res_manager.h"

#include "content/file/resolve_under.h"
#include "engine/log.h"
#include "engine/platform_folders.h"

engine::Task ExtendResManager::DownloadOne(std::string id, WebRequestDownload::UpdateCallback notify) {
  const auto found = ExtendResInfoDic.find(id);
  if (found == ExtendResInfoDic.end()) co_return;
  // Copied, since the wait below can outlast this map entry if ExtendResInfoDic changes meanwhile.
  const ExtendResInfo info = found->second;
  const auto target = ResolveUnder(engine::PlatformFolders::Persistent(), info.localPath);
  if (!target) {
    engine::Log::Error("ExtendResManager: \"" + info.localPath + "\" of " + id + " is not a path inside the data folder");
    co_return;
  }
  WebRequestDownload download(info.url);
  co_await engine::WaitTask{
      download.StartYield(target->parent_path().string(), target->filename().string(), 0, std::move(notify), {}, 0)};
}

void ExtendResManager::MergeInfo(std::vector<ExtendResInfo>& local, const std::vector<ExtendResInfo>& remote) {
  // When several remote records share a localPath, the last one wins.
  for (const ExtendResInfo& offered : remote)
    for (ExtendResInfo& kept : local)
      if (kept.localPath == offered.localPath) kept = offered;
}
