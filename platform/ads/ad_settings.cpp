/*
 * Builds the tables in two steps, FromResources walking the packages and ReadTable picking the
 * known type names out of each one.
 */
#include "platform/ads/ad_settings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/resources.h"
#include "platform/settings/configured_settings.h"
#include "tables/asset_names.h"

namespace {

AdSettings::SceneIdTable ReadTable(const nlohmann::json& object) {
  AdSettings::SceneIdTable table;
  // Types count from 1 and slots from 0, so type 19 lands in slot 18. Names in the JSON that match
  // no type are not looked at.
  for (int type = 1; type <= kRewardVideoTypeCount; ++type) {
    const auto it = object.find(RewardVideoTypeName(static_cast<ERewardVideoType>(type)));
    if (it != object.end() && it->is_string()) table[static_cast<std::size_t>(type - 1)] = it->get<std::string>();
  }
  return table;
}

}  // namespace

AdSettings AdSettings::FromResources() {
  AdSettings settings;
  const nlohmann::json* file = engine::Resources::LoadJson(asset_names::kAdSettings);
  // No JSON, or JSON of another shape, yields settings without packages rather than a failure.
  if (!file || !file->is_object()) return settings;
  const auto ids = file->find("sceneIds");
  if (ids == file->end() || !ids->is_object()) return settings;
  for (const auto& [package, table] : ids->items())
    if (table.is_object()) settings.sceneIdsByPackage[package] = ReadTable(table);
  return settings;
}

const AdSettings& AdSettings::Current() { return ConfiguredSettings<AdSettings>::Current(); }

void AdSettings::Configure(AdSettings settings) { ConfiguredSettings<AdSettings>::Configure(std::move(settings)); }
