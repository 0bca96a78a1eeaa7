#pragma once
// A body type: the bones a family of figures shares, the order its parts are drawn in
// from each side, and the animations every figure of that body plays. Figures differ in
// the parts they hang on the bones and in their colours (FigureLook); a body's animation
// runs as long as the figure's own skeleton file says. The resource (JSON) reads:
//
//   { "size": [160, 240],                    the box a figure stands in, in pixels
//     "pixelsPerUnit": 100,                  pixels per world unit on the map
//     "bones": [ { "name": "root" },
//                { "name": "hips", "parent": "root", "at": [0, 70], "rotation": 0, "scale": [1, 1] } ],
//     "views": { "front": ["leg_l", "robe", "head"], "back": ["head", "robe", "leg_l"] },
//     "hidden": ["hoe"],                     parts shown only by the animations that say so
//     "animations": {
//       "actor_walk": { "view": "front", "ease": "smooth", "show": ["hoe"], "hide": [],
//                       "bones": { "leg_l": { "rotate": [[0, -18], [0.5, 18], [1, -18]],
//                                             "offset": [[0, 0, 0], [0.5, 0, 3], [1, 0, 0]],
//                                             "scale": [[0, 1], [1, 1.05]] } } } } }
//
// Pixels have y up, the figure's feet at (0, 0). A bone's "at" is its place in its
// parent at rest; animation offsets add to it, rotations (degrees, counter-clockwise) add
// to its own, scales multiply. A view lists parts from the farthest to the nearest; an
// animation shows the view it names, else the resting view ("front", or the first by
// name).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/figures/timeline.h"
#include "engine/math.h"

namespace engine {

struct Bone {
  std::string name;
  int parent = -1;  // index into the bones, always before this one
  Vector2 at;
  float rotation = 0;
  Vector2 scale{1, 1};
};

struct BoneMotion {
  std::optional<Timeline> rotate, offset, scale;
};

struct BodyAnimation {
  std::string view;  // empty: the body's resting view
  Easing easing = Easing::Smooth;
  std::map<int, BoneMotion> bones;  // by bone index
  std::set<std::string, std::less<>> show, hide;
};

class Body {
 public:
  // Loaded once per resource path; none (logged) when absent or unreadable. Faults in
  // single bones, views or animations are logged and those entries left out.
  static const Body* Load(std::string_view path);
  static std::unique_ptr<Body> FromJson(const nlohmann::json& json, std::string_view path);

  const std::string& path() const { return path_; }
  Vector2 size() const { return size_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::vector<Bone>& bones() const { return bones_; }
  int BoneIndex(std::string_view name) const;  // -1 when absent
  // The parts a view draws, farthest first; empty for an unknown view.
  const std::vector<std::string>& View(std::string_view view) const;
  // The view shown when no animation names one: "front", or the first by name.
  const std::string& restingView() const { return restingView_; }
  const std::set<std::string, std::less<>>& hidden() const { return hidden_; }
  const BodyAnimation* Animation(std::string_view name) const;
  const std::map<std::string, BodyAnimation, std::less<>>& animations() const { return animations_; }

 private:
  std::string path_;
  Vector2 size_{160, 240};
  float pixelsPerUnit_ = 100;
  std::vector<Bone> bones_;
  std::map<std::string, std::vector<std::string>, std::less<>> views_;
  std::string restingView_ = "front";
  std::set<std::string, std::less<>> hidden_;
  std::map<std::string, BodyAnimation, std::less<>> animations_;
};

}  // namespace engine
