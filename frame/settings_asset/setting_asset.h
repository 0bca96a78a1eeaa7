#pragma once
// The build's deployment settings: the language the game runs in (set at start-up from
// the device), names, switches of the content-pack layer, web resource addresses, the
// deploy target with its channel records and the lines of the publication notice. One
// instance is read from the built-in resources by SettingReader.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/device.h"
#include "frame/debug/runtime_debug.h"

enum class DeployTargetEnum { Oppo = 0, WebHtml = 1, Vivo = 2, Ostrel = 3, Wechat = 4, InstantGame = 5 };

struct keyValuePair {
  std::string key;
  std::string value;
};

// One deployment channel's record.
struct H5ChannelAds {
  std::string channelNameRemark;
  DeployTargetEnum channelType = DeployTargetEnum::Oppo;
  std::string appID;
  std::string appSecret;
  std::vector<std::string> ads;
  bool IsKeepDataGlimmerWebFile = false;
  bool IsKeepCodeGlimmerWebFile = false;
};

class SettingAsset {
 public:
  enum class WebResLoadFrom { LocalStreamingAssets = 0, LocalServer = 1, CDNServer = 2 };
  using CommandPosEnum = RuntimeDebug::CommandPosEnum;

  // The hosts PingUrl answers, one per resource origin.
  static inline const std::string kLoopbackHost = "127.0.0.1";
  static inline const std::string kLocalServerHost = "127.0.0.1";
  static inline const std::string kCdnHost = "cdn.example.com";

  engine::SystemLanguage Language = engine::SystemLanguage::English;
  bool isSingleGameApp = false;
  bool isLoadFromAssetBundle = false;
  std::string GameName = "GameTemplate";
  std::string MainAppName = "MainApp";
  bool isUseProductionServerInDebug = false;
  std::vector<std::string> nativeInstallGame;
  bool IsNeedHotFix = true;
  bool IsRealtimeHotFix = false;
  bool IsStaging = true;
  bool IsEducationalApp = false;
  bool IsUsingServer = false;
  bool IsClearCache = false;
  std::vector<keyValuePair> PromoteGames;
  bool IsLogEnabled = false;
  std::vector<CommandPosEnum> CommandPostions;
  bool IsParentControlEnable = false;
  bool isChineseStoreEnable = false;
  bool showHealthNotice = false;
  bool showOstrelGameCode = false;
  std::string code1 = "Publication approval number";
  std::string code2 = "ISBN";
  std::string code3 = "Rights holder";
  std::string code4 = "Publishing service unit";
  std::string code5 = "Network culture licence";
  std::string code6 = "Game filing number";
  WebResLoadFrom ResLoadFrom = WebResLoadFrom::LocalServer;
  std::string LocalBaseUrl = "http://127.0.0.1:8080";
  std::string CDNBaseUrl = "https://cdn.example.com";
  std::string InstantGameCDN;
  std::string RootFolder;
  std::string BuildTime;
  DeployTargetEnum DeployTarget = DeployTargetEnum::Oppo;
  std::vector<H5ChannelAds> channels;

  // Every field named in the object takes its value (enumerations by name or number);
  // a value of the wrong kind is logged and the field keeps what it had.
  void ApplyJson(const nlohmann::json& object);

  // The channel record of the deploy target, or none (logged).
  const H5ChannelAds* GetCurrent() const;
  std::string GetBaseUrl() const;
  std::string PingUrl() const;
  // "code6 code3 code2" and "code1 code4 code5" on two lines.
  std::string GetCopyRightString() const;
};
