/*
 * Looks up configuration values, first in the stored preferences and then among the defaults
 * parsed from the install's plist. The typed getters parse the text that GetRemoteConfigValue
 * returns, and that call loads the defaults when they are not held yet. The defaults are shared
 * static state without a lock.
 */
#include "content/remote/remote_config.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "content/file/file_helper.h"
#include "engine/log.h"
#include "engine/resets.h"
#include "platform/settings/game_setting.h"

namespace {

void AddDefaults(std::unordered_map<std::string, std::string>& defaults, const std::string& text) {
  const auto root = FileHelper::ParsePlist(text);
  if (!root || !root->is_array()) {
    engine::Log::Error("RemoteConfig Glimmer - " + RemoteConfig::localConfigFile + " is not a list of defaults");
    return;
  }
  for (const auto& element : *root) {
    // An element that is not an object gets end() for both, so the test below refuses it before
    // either iterator is dereferenced.
    const auto id = element.is_object() ? element.find("ConfigId") : element.end();
    const auto value = element.is_object() ? element.find("DefaultValue") : element.end();
    if (id == element.end() || value == element.end() || !id->is_string() || !value->is_string()) {
      engine::Log::Error("RemoteConfig Glimmer - a default without a text ConfigId and DefaultValue ends the read");
      return;
    }
    // The first value for a repeated ConfigId stays, and the entries after the repeat are not
    // read.
    if (!defaults.emplace(id->get<std::string>(), value->get<std::string>()).second) {
      engine::Log::Error("RemoteConfig Glimmer - ConfigId " + id->get<std::string>() + " given twice ends the read");
      return;
    }
  }
}

}  // namespace

bool RemoteConfig::IsInited() { return GameSetting::GetConfig_Int(remoteConfigInitKey, 0) == 1; }

void RemoteConfig::ReadLocalConfigInfo() {
  if (defaultValueDict) return;
  // The static makes the reset register once, although this point is reached again after each
  // Forget.
  static const bool registered = [] {
    engine::Resets::Add("remote config defaults", [] { Forget(); });
    return true;
  }();
  (void)registered;
  // Created before the file is read, so a failed read still leaves an empty table. The lookup can
  // then dereference it, and the file is not tried again on every call.
  defaultValueDict.emplace();
  AddDefaults(*defaultValueDict, FileHelper::ReadStreamingAssetsFileAllText(localConfigFile));
}

std::optional<std::string> RemoteConfig::GetRemoteConfigValue(const std::string& key) {
  ReadLocalConfigInfo();
  const std::string stored = GameSetting::GetConfig(prefPrefix + key, "");
  // An empty stored value counts as absent, so it cannot override a default.
  if (!stored.empty()) {
    engine::Log::Info("RemoteConfig Glimmer - Remote Value Found : [" + key + ", " + stored + "]");
    return stored;
  }
  if (const auto found = defaultValueDict->find(key); found != defaultValueDict->end()) {
    engine::Log::Info("RemoteConfig Glimmer - Local Value Found : [" + key + ", " + found->second + "]");
    return found->second;
  }
  engine::Log::Info("RemoteConfig Glimmer - Value Not Found : " + key);
  return std::nullopt;
}

int RemoteConfig::GetRemoteConfigIntValue(const std::string& key) {
  engine::Log::Info("RemoteConfig Glimmer - Get Remote Config Int Value : " + key);
  const auto value = GetRemoteConfigValue(key);
  if (!value) return 0;
  int number = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
  // The whole text must be used up: "12" gives 12, but "12.5" stops at the point and gives 0, as
  // does a number too large for int.
  if (error != std::errc() || end != value->data() + value->size()) {
    engine::Log::Error("RemoteConfig Glimmer - " + key + " is not a whole number: " + *value);
    return 0;
  }
  return number;
}

float RemoteConfig::GetRemoteConfigFloatValue(const std::string& key) {
  engine::Log::Info("RemoteConfig Glimmer - Get Remote Config Float Value + " + key);
  const auto value = GetRemoteConfigValue(key);
  if (!value) return 0;
  float number = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
  // from_chars accepts "inf" and "nan", so the finite test is needed to refuse them.
  if (error != std::errc() || end != value->data() + value->size() || !std::isfinite(number)) {
    engine::Log::Error("RemoteConfig Glimmer - " + key + " is not a number: " + *value);
    return 0;
  }
  return number;
}

void RemoteConfig::Forget() { defaultValueDict.reset(); }
