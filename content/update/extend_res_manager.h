#pragma once
// Single files described by records (where to fetch each and where to keep it), fetched
// one at a time with the resumable download. Records come from outside the game, so a
// record's local path must stay inside the player's data folder.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/download/web_request_download.h"
#include "engine/task.h"
#include "frame/singletons/mono_singleton.h"

struct ExtendResInfo {
  enum class UpdateType { None = 0, Delete = 1, Update = 2 };
  std::string url{};
  std::string localPath{};  // below the player's data folder, folders separated by "/"
  std::int64_t version = 0;
  std::string md5{};
  UpdateType updateType = UpdateType::None;
};

// A record of a hot fix; it carries nothing yet.
struct HotfixInfo {};

class ExtendResManager : public MonoSingleton<ExtendResManager> {
 public:
  std::map<std::string, ExtendResInfo> ExtendResInfoDic;

  // Ends without a download for an unknown id or a local path outside the data folder.
  engine::Task DownloadOne(std::string id, WebRequestDownload::UpdateCallback notify);
  // A remote record whose localPath matches a local one replaces it (the server's
  // description is the newer); remote records without a match are left out.
  static void MergeInfo(std::vector<ExtendResInfo>& local, const std::vector<ExtendResInfo>& remote);
};
