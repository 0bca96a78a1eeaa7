#include "platform/analytics/fendrake_settings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/resources.h"
#include "platform/settings/configured_settings.h"
#include "tables/asset_names.h"

FendrakeSettings FendrakeSettings::FromResources() {
  FendrakeSettings settings;
  const nlohmann::json* file = engine::Resources::LoadJson(asset_names::kAnalyticsSettings);
  if (!file || !file->is_object()) return settings;
  if (const auto it = file->find("trackBaseUrl"); it != file->end() && it->is_string())
    settings.trackBaseUrl = it->get<std::string>();
  return settings;
}

const FendrakeSettings& FendrakeSettings::Current() { return ConfiguredSettings<FendrakeSettings>::Current(); }

void FendrakeSettings::Configure(FendrakeSettings settings) {
  ConfiguredSettings<FendrakeSettings>::Configure(std::move(settings));
}
