/*
 * Reads a skeleton's durations and look from JSON once per resource root and name, then hands out
 * the same object for later requests. Nothing is removed from the cache, so a returned pointer
 * stays good while the program runs. Duration() answers from the entries that passed the check in
 * Load().
 */
#include "engine/skeleton_data.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/figures/body.h"
#include "engine/figures/figure_look.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine {

const SkeletonData* SkeletonData::Load(std::string_view name) {
  // Keyed by resource root as well, so a new root (a test's fixtures) is read afresh.
  static std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>> cache;
  const std::string key = Resources::Root().string() + "|" + std::string(name);
  // The pointer found may be null, for a name that failed to load before.
  if (const auto found = cache.find(key); found != cache.end()) return found->second.get();

  std::unique_ptr<SkeletonData> data;
  const nlohmann::json* json = Resources::LoadJson("Skeletons/" + std::string(name));
  if (json && json->is_object() && json->contains("animations") && (*json)["animations"].is_object()) {
    data = std::make_unique<SkeletonData>();
    data->name_ = std::string(name);
    for (const auto& [animation, seconds] : (*json)["animations"].items()) {
      // Zero is a valid duration. A bad one costs only that animation; the rest still load.
      if (!seconds.is_number() || seconds.get<float>() < 0) {
        Log::Error("skeleton " + std::string(name) + ": animation \"" + animation + "\" has no valid duration");
        continue;
      }
      data->animations_.emplace(animation, seconds.get<float>());
    }
    data->look_ = FigureLook::FromJson(*json, "skeleton " + std::string(name));
    // Without a look there is no body to compare with. An animation the body lacks is logged but
    // keeps its duration, so it can still be set on a track.
    if (const FigureLook* look = data->look_.get())
      for (const auto& [animation, seconds] : data->animations_)
        if (!look->body->Animation(animation))
          Log::Error("skeleton " + std::string(name) + ": its body " + look->body->path() + " has no animation \"" +
                     animation + "\", so the figure stands still in it");
  } else {
    Log::Error("no skeleton data \"Skeletons/" + std::string(name) + "\"");
  }
  // A miss is remembered too, so it is logged once.
  return cache.emplace(key, std::move(data)).first->second.get();
}

// Defined here because destroying look_ needs the full FigureLook, which the header only declares.
SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

std::optional<float> SkeletonData::Duration(std::string_view animation) const {
  const auto found = animations_.find(animation);
  if (found == animations_.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
