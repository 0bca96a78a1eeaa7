#pragma once
// What a skeleton can play: its animations and how long each runs, from the JSON
// resource "Skeletons/<name>":
//
//   { "animations": { "actor_walk": 0.8, "actor_idle": 1.2 } }
//
// and, for a skeleton that is drawn, its body and the parts on it (figures/figure_look.h).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FigureLook;

class SkeletonData {
 public:
  // Loaded once per name; none (logged) when the resource is absent or malformed.
  static const SkeletonData* Load(std::string_view name);

  const std::string& name() const { return name_; }
  // Seconds; none when the skeleton has no such animation.
  std::optional<float> Duration(std::string_view animation) const;
  const std::map<std::string, float, std::less<>>& animations() const { return animations_; }
  // Null for a skeleton that names no body (nothing to draw).
  const FigureLook* look() const { return look_.get(); }

  SkeletonData();
  ~SkeletonData();

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> animations_;
  std::unique_ptr<FigureLook> look_;
};

}  // namespace engine
