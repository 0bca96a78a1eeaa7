/*
 * Reads the sub-game registry from its JSON file and keeps one instance for the process. Instance
 * simply calls Load, which reads the file on the first call and afterwards returns the held object
 * until Forget drops it. Nothing here locks, so first use and Forget must not run at the same time
 * on different threads.
 */
#include "content/registry/local_game_state_info.h"

#include <filesystem>
#include <memory>

#include "content/file/file_helper.h"
#include "content/file/platform.h"
#include "content/file/simple_json.h"

namespace {

std::unique_ptr<LocalGameStateInfo>& Held() {
  static std::unique_ptr<LocalGameStateInfo> held;
  return held;
}

}  // namespace

void from_json(const Json& json, IconInfo& record) { json_fields::Read(json, "filename", record.filename); }

void from_json(const Json& json, AdPicInfo& record) {
  json_fields::Read(json, "type", record.type);
  json_fields::Read(json, "filename", record.filename);
  json_fields::Read(json, "subtype", record.subtype);
}

void from_json(const Json& json, GameStateInfo& record) {
  json_fields::Read(json, "iconInfo", record.iconInfo);
  json_fields::Read(json, "adPic", record.adPic);
}

void from_json(const Json& json, BannerInfo& record) {
  json_fields::Read(json, "app", record.app);
  json_fields::Read(json, "url_prefix", record.url_prefix);
  json_fields::Read(json, "filename", record.filename);
}

void from_json(const Json& json, LocalGameStateInfo& record) {
  json_fields::Read(json, "mLocalGameStateInfo", record.mLocalGameStateInfo);
  json_fields::Read(json, "mLocalBannerInfoDic", record.mLocalBannerInfoDic);
}

std::string LocalGameStateInfo::LocalGameStateInfoFileName() {
  return (std::filesystem::path(Platform::PERSISTENT_DATA_PATH()) / "localgamestateinfo.json").string();
}

LocalGameStateInfo& LocalGameStateInfo::Instance() { return Load(); }

LocalGameStateInfo& LocalGameStateInfo::Load() {
  if (Held()) return *Held();
  const std::string file = LocalGameStateInfoFileName();
  std::error_code ec;
  std::optional<LocalGameStateInfo> read;
  // The error_code form of exists reports a failed query as false instead of throwing, so the file
  // is then treated as missing.
  if (std::filesystem::exists(file, ec)) read = SimpleJsonReader::ReadFromString<LocalGameStateInfo>(FileHelper::ReadFileAllText(file));
  // The empty registry is held too, so a file that appears later is not noticed before Forget.
  Held() = std::make_unique<LocalGameStateInfo>(read ? std::move(*read) : LocalGameStateInfo{});
  return *Held();
}

// This destroys the object, so references obtained earlier from Instance or Load must not be used
// afterwards.
void LocalGameStateInfo::Forget() { Held().reset(); }

std::vector<std::string> LocalGameStateInfo::GetGameList() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : mLocalGameStateInfo) names.push_back(name);
  return names;
}
