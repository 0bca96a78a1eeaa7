#pragma once
// The registry of sub-games known on the device, "localgamestateinfo.json" in the
// writable data folder: per sub-game an icon and advertising pictures, and banner
// records. Something outside the game writes it; it is read once per process on first
// use and answers the sub-game names. A missing or unreadable file gives an empty
// registry.
#include <functional>
#include <string>
#include <vector>

#include "content/file/json_fields.h"

struct IconInfo {
  std::string filename;
};

struct AdPicInfo {
  std::string type = "image";
  std::string filename;
  std::string subtype;
};

struct GameStateInfo {
  using DownloadIconCallback = std::function<void(const IconInfo&)>;
  using DownloadAdPicCallback = std::function<void(const AdPicInfo&, int sortNumber)>;
  using OnGameStateChange = std::function<void(const std::string& subGameName)>;

  IconInfo iconInfo;
  std::vector<AdPicInfo> adPic;
};

struct BannerInfo {
  std::string app;
  std::string url_prefix;
  std::string filename;
};

// Records with no fields yet.
struct AppResInfo {};
struct GamePath {};
struct MainAppResInfo {};
struct MainAppStateInfo {};
struct SummaryModel {};

void from_json(const Json& json, IconInfo& record);
void from_json(const Json& json, AdPicInfo& record);
void from_json(const Json& json, GameStateInfo& record);
void from_json(const Json& json, BannerInfo& record);

class LocalGameStateInfo {
 public:
  using DownloadBannerCallback = std::function<void(const BannerInfo&)>;

  OrderedMap<GameStateInfo> mLocalGameStateInfo;
  OrderedMap<BannerInfo> mLocalBannerInfoDic;

  static LocalGameStateInfo& Instance();
  static LocalGameStateInfo& Load();
  static std::string LocalGameStateInfoFileName();
  // Forgets the held registry (a test that writes a new file for a new "process").
  static void Forget();

  std::vector<std::string> GetGameList() const;
};

void from_json(const Json& json, LocalGameStateInfo& record);
