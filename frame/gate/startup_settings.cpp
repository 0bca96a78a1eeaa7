#include "frame/gate/startup_settings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/resources.h"
#include "tables/asset_names.h"

namespace {

std::optional<StartupSettings>& Active() {
  static std::optional<StartupSettings> settings;
  return settings;
}

}  // namespace

StartupSettings StartupSettings::FromResources() {
  StartupSettings settings;
  const nlohmann::json* file = engine::Resources::LoadJson(asset_names::kStartupSettings);
  if (!file || !file->is_object()) return settings;
  if (const auto it = file->find("statusServiceBase"); it != file->end() && it->is_string())
    settings.statusServiceBase = it->get<std::string>();
  if (const auto it = file->find("adParamTimeoutSeconds"); it != file->end() && it->is_number() && it->get<double>() > 0)
    settings.adParamTimeoutSeconds = it->get<double>();
  if (const auto it = file->find("analyticsAppKey"); it != file->end() && it->is_string())
    settings.analyticsAppKey = it->get<std::string>();
  return settings;
}

const StartupSettings& StartupSettings::Current() {
  if (!Active()) Active() = FromResources();
  return *Active();
}

void StartupSettings::Configure(StartupSettings settings) { Active() = std::move(settings); }
