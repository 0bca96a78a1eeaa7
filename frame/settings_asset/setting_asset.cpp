/*
 * Fills a settings record from JSON and derives the web addresses, the current channel and the
 * notice text from it. ApplyJson passes the members one by one through a FieldReader, which either
 * stores a fully converted value or logs the bad one and leaves the field alone. A faulty member
 * therefore does not stop the ones after it, and a second object can be laid over the first. The
 * getters compute their answers from the fields on each call, so they follow later changes.
 */
#include "frame/settings_asset/setting_asset.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/resources.h"
#include "frame/debug/debuger.h"

namespace {

using nlohmann::json;

// In these tables the index of a name is cast to the enumeration, so their order must follow the
// enumerators' values: "CDNServer" at index 2 is WebResLoadFrom::CDNServer = 2.
constexpr std::array<std::string_view, 3> kResLoadFromNames = {"LocalStreamingAssets", "LocalServer", "CDNServer"};
constexpr std::array<std::string_view, 6> kDeployTargetNames = {"Oppo",   "WebHtml", "Vivo",
                                                                "Ostrel", "Wechat",  "InstantGame"};
constexpr std::array<std::string_view, 8> kCommandPosNames = {"LeftTop",     "Top",    "RightTop",   "Right",
                                                              "RightBottom", "Bottom", "LeftBottom", "Left"};

// The value is printed as JSON text, so a string shows its quotes and can be told from a number or
// a boolean.
void LogWrongValue(std::string_view field, const json& value) {
  Debuger::LogError(fmt::format("SettingAsset: {} cannot be {}", field, value.dump()));
}

// An enumeration value given by its number, or by its name in `names`.
template <class E, std::size_t N>
std::optional<E> ReadEnum(const json& value, const std::array<std::string_view, N>& names) {
  if (value.is_number_integer()) return static_cast<E>(value.get<int>());
  if (!value.is_string()) return std::nullopt;
  for (std::size_t i = 0; i < N; ++i) {
    if (value.get<std::string>() == names[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

std::optional<engine::SystemLanguage> ReadLanguage(const json& value) {
  if (value.is_number_integer()) return static_cast<engine::SystemLanguage>(value.get<int>());
  if (!value.is_string()) return std::nullopt;
  // Tries the codes from 0 up to Unknown and takes the first whose device name equals the text
  // exactly. A language numbered above Unknown would not be found by name.
  for (int code = 0; code <= static_cast<int>(engine::SystemLanguage::Unknown); ++code) {
    const auto language = static_cast<engine::SystemLanguage>(code);
    if (engine::Device::LanguageName(language) == value.get<std::string>()) return language;
  }
  return std::nullopt;
}

// Missing members take the defaults given here, but a member of the wrong type, or a record that
// is not an object, throws. The exception reaches Converted, which then rejects the whole channel
// list.
H5ChannelAds ReadChannel(const json& value) {
  H5ChannelAds channel;
  channel.channelNameRemark = value.value("channelNameRemark", "");
  // A missing channelType reads as 0, Oppo; an unknown name leaves the record's default, which is
  // also Oppo.
  if (const auto type = ReadEnum<DeployTargetEnum>(value.value("channelType", json(0)), kDeployTargetNames)) {
    channel.channelType = *type;
  }
  channel.appID = value.value("appID", "");
  channel.appSecret = value.value("appSecret", "");
  channel.ads = value.value("ads", std::vector<std::string>{});
  channel.IsKeepDataGlimmerWebFile = value.value("IsKeepDataGlimmerWebFile", false);
  channel.IsKeepCodeGlimmerWebFile = value.value("IsKeepCodeGlimmerWebFile", false);
  return channel;
}

// Reads one member into its field; false when the member is present but unusable.
class FieldReader {
 public:
  // Only a reference is kept, so the JSON object must outlive the reader.
  explicit FieldReader(const json& object) : object_(object) {}

  template <class T>
  void Plain(std::string_view name, T& field) {
    const json* value = Find(name);
    if (value == nullptr) return;
    try {
      // The conversion finishes before the assignment, so a throw leaves the field whole: ["a", 3]
      // for a list of texts keeps the old list rather than storing "a".
      field = value->get<T>();
    } catch (const json::exception&) {
      LogWrongValue(name, *value);
    }
  }

  // For values that need more than a plain get: `read` may refuse by returning none or by
  // throwing. Both ways end at the log call below, with the field unchanged.
  template <class T, class Read>
  void Converted(std::string_view name, T& field, Read read) {
    const json* value = Find(name);
    if (value == nullptr) return;
    try {
      if (std::optional<T> converted = read(*value)) {
        field = std::move(*converted);
        return;
      }
    } catch (const json::exception&) {
    }
    LogWrongValue(name, *value);
  }

 private:
  // The pointer leads into the object itself. A member set to null still counts as present, so it
  // goes on to the conversion, while an absent one is passed over silently.
  const json* Find(std::string_view name) const {
    const auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }
  const json& object_;
};

}  // namespace

// Lists are replaced, not appended to. Members the object does not name keep their values, which
// lets the reader class apply the stored record first and the install's overlay after it.
void SettingAsset::ApplyJson(const json& object) {
  if (!object.is_object()) {
    Debuger::LogError("SettingAsset: the settings are not a JSON object");
    return;
  }
  FieldReader read(object);
  read.Converted("Language", Language, ReadLanguage);
  read.Plain("isSingleGameApp", isSingleGameApp);
  read.Plain("isLoadFromAssetBundle", isLoadFromAssetBundle);
  read.Plain("GameName", GameName);
  read.Plain("MainAppName", MainAppName);
  read.Plain("isUseProductionServerInDebug", isUseProductionServerInDebug);
  read.Plain("nativeInstallGame", nativeInstallGame);
  read.Plain("IsNeedHotFix", IsNeedHotFix);
  read.Plain("IsRealtimeHotFix", IsRealtimeHotFix);
  read.Plain("IsStaging", IsStaging);
  read.Plain("IsEducationalApp", IsEducationalApp);
  read.Plain("IsUsingServer", IsUsingServer);
  read.Plain("IsClearCache", IsClearCache);
  read.Converted("PromoteGames", PromoteGames, [](const json& value) -> std::optional<std::vector<keyValuePair>> {
    if (!value.is_array()) return std::nullopt;
    std::vector<keyValuePair> pairs;
    // A pair without "key" or "value" makes at() throw, so one bad pair rejects the whole list.
    for (const json& pair : value) pairs.push_back({pair.at("key").get<std::string>(), pair.at("value").get<std::string>()});
    return pairs;
  });
  read.Plain("IsLogEnabled", IsLogEnabled);
  read.Converted("CommandPostions", CommandPostions, [](const json& value) -> std::optional<std::vector<CommandPosEnum>> {
    if (!value.is_array()) return std::nullopt;
    std::vector<CommandPosEnum> positions;
    for (const json& position : value) {
      const auto named = ReadEnum<CommandPosEnum>(position, kCommandPosNames);
      // One unknown position refuses the list, so no shortened list is stored.
      if (!named) return std::nullopt;
      positions.push_back(*named);
    }
    return positions;
  });
  read.Plain("IsParentControlEnable", IsParentControlEnable);
  read.Plain("isChineseStoreEnable", isChineseStoreEnable);
  read.Plain("showHealthNotice", showHealthNotice);
  read.Plain("showOstrelGameCode", showOstrelGameCode);
  read.Plain("code1", code1);
  read.Plain("code2", code2);
  read.Plain("code3", code3);
  read.Plain("code4", code4);
  read.Plain("code5", code5);
  read.Plain("code6", code6);
  read.Converted("ResLoadFrom", ResLoadFrom,
                 [](const json& value) { return ReadEnum<WebResLoadFrom>(value, kResLoadFromNames); });
  read.Plain("LocalBaseUrl", LocalBaseUrl);
  read.Plain("CDNBaseUrl", CDNBaseUrl);
  read.Plain("InstantGameCDN", InstantGameCDN);
  read.Plain("RootFolder", RootFolder);
  read.Plain("BuildTime", BuildTime);
  read.Converted("DeployTarget", DeployTarget,
                 [](const json& value) { return ReadEnum<DeployTargetEnum>(value, kDeployTargetNames); });
  read.Converted("channels", channels, [](const json& value) -> std::optional<std::vector<H5ChannelAds>> {
    if (!value.is_array()) return std::nullopt;
    std::vector<H5ChannelAds> records;
    for (const json& record : value) records.push_back(ReadChannel(record));
    return records;
  });
}

// The first matching record wins when several share a type. The pointer leads into `channels`, so
// it must not be kept across a change to that list, such as another ApplyJson.
const H5ChannelAds* SettingAsset::GetCurrent() const {
  for (const H5ChannelAds& channel : channels) {
    if (channel.channelType == DeployTarget) return &channel;
  }
  Debuger::LogError("No channel info set for current deploy target");
  return nullptr;
}

// Picks the address by resource origin; InstantGame has its own folder and its own CDN. With
// RootFolder "game" and BuildTime "7", the server forms end in "/game/7/".
std::string SettingAsset::GetBaseUrl() const {
  const bool instantGame = DeployTarget == DeployTargetEnum::InstantGame;
  switch (ResLoadFrom) {
    case WebResLoadFrom::LocalStreamingAssets:
      return "file:///" + engine::Resources::Root().string() + (instantGame ? "/../CustomCloudAssets/" : "/");
    case WebResLoadFrom::CDNServer:
      // "%252F" is "%2F" with its percent sign encoded again, so decoding once leaves "%2F". No
      // plain slash follows, unlike the other forms.
      if (instantGame) return InstantGameCDN + "/CUS%252F";
      return CDNBaseUrl + "/" + RootFolder + "/" + BuildTime + "/";
    case WebResLoadFrom::LocalServer:
      break;
  }
  return LocalBaseUrl + "/" + RootFolder + "/" + BuildTime + "/";
}

// Gives a bare host without scheme or port, taken from the constants and not from LocalBaseUrl or
// CDNBaseUrl.
std::string SettingAsset::PingUrl() const {
  switch (ResLoadFrom) {
    case WebResLoadFrom::LocalStreamingAssets: return kLoopbackHost;
    case WebResLoadFrom::LocalServer: return kLocalServerHost;
    case WebResLoadFrom::CDNServer: return kCdnHost;
  }
  // ReadEnum casts numbers directly, so a stored number outside the enumeration matches no case
  // and gives an empty host.
  return "";
}

// The separators are fixed, so an empty code still leaves its space.
std::string SettingAsset::GetCopyRightString() const {
  return fmt::format("{} {} {}\n{} {} {}", code6, code3, code2, code1, code4, code5);
}
