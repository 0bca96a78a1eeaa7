#pragma once
// The interface figure of a visitor kind in a panel's figure holder, walking on the spot,
// and the level badges the visitor screens show.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Params;
}  // namespace engine

class FluidTemplate;

namespace customer_figure {

constexpr const char* kWalk = "actor_walk";

// Replaces what the holder shows with the kind's figure ("Prefabs/<spriteUIName>").
void Show(engine::GameObject* holder, const FluidTemplate& kind);

}  // namespace customer_figure

// The badge of each level, as the layout names them: "mLvSprites" the badge of level 0
// to 4, "mLvSprites_no" the unreached badge of level 1 to 4 (entry 0 unused).
class LevelBadges {
 public:
  void Configure(const engine::Params& params);
  // The badge of a level (brought into 0 to 4) on an image; an unnamed one leaves it.
  void Show(engine::Image* image, int lv, bool reached) const;
  const std::vector<std::string>& Names(bool reached) const { return reached ? reached_ : unreached_; }

 private:
  std::vector<std::string> reached_, unreached_;
};
