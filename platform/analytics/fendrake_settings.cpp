#include "platform/analytics/fendrake_settings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/resources.h"
#include "tables/asset_names.h"

namespace {

std::optional<FendrakeSettings>& Active() {
  static std::optional<FendrakeSettings> settings;
  return settings;
}

}  // namespace

FendrakeSettings FendrakeSettings::FromResources() {
  FendrakeSettings settings;
  const nlohmann::json* file = engine::Resources::LoadJson(asset_names::kAnalyticsSettings);
  if (!file || !file->is_object()) return settings;
  if (const auto it = file->find("trackBaseUrl"); it != file->end() && it->is_string())
    settings.trackBaseUrl = it->get<std::string>();
  return settings;
}

const FendrakeSettings& FendrakeSettings::Current() {
  if (!Active()) Active() = FromResources();
  return *Active();
}

void FendrakeSettings::Configure(FendrakeSettings settings) { Active() = std::move(settings); }
