/*
 * Reads the start-up values from a JSON resource field by field, starting from the struct's
 * defaults. Current and Configure pass through the shared ConfiguredSettings holder for this type.
 */
#include "frame/gate/startup_settings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/resources.h"
#include "platform/settings/configured_settings.h"
#include "tables/asset_names.h"

StartupSettings StartupSettings::FromResources() {
  StartupSettings settings;
  const nlohmann::json* file = engine::Resources::LoadJson(asset_names::kStartupSettings);
  // A missing resource, or one whose top level is not an object, yields the defaults.
  if (!file || !file->is_object()) return settings;
  if (const auto it = file->find("statusServiceBase"); it != file->end() && it->is_string())
    settings.statusServiceBase = it->get<std::string>();
  // Zero, negative or non-numeric values leave the default: 2.5 is taken, while 0 keeps 15.
  if (const auto it = file->find("adParamTimeoutSeconds"); it != file->end() && it->is_number() && it->get<double>() > 0)
    settings.adParamTimeoutSeconds = it->get<double>();
  if (const auto it = file->find("analyticsAppKey"); it != file->end() && it->is_string())
    settings.analyticsAppKey = it->get<std::string>();
  return settings;
}

const StartupSettings& StartupSettings::Current() { return ConfiguredSettings<StartupSettings>::Current(); }

void StartupSettings::Configure(StartupSettings settings) {
  ConfiguredSettings<StartupSettings>::Configure(std::move(settings));
}
