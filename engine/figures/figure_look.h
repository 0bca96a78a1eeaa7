#pragma once
// What one figure hangs on its body's bones: a part per name, each an image (an atlas
// sprite or an image file) with the point that sits on the bone, tinted by one of the
// figure's colours. Read from the figure's skeleton file next to its animation lengths:
//
//   { "animations": { "actor_idle": 1.2, ... },
//     "body": "Figures/Bodies/person",
//     "colors": { "robe": "#C98A3E", "skin": "#F1CDA6" },
//     "parts": { "robe": { "bone": "torso", "sprite": "Figures:monk_robe", "pivot": [60, 20], "tint": "robe" },
//                "head": { "bone": "head", "tint": "skin",
//                          "front": { "sprite": "Figures/Parts/head_front", "pivot": [40, 76] },
//                          "back":  { "sprite": "Figures/Parts/head_back", "pivot": [40, 76] } } } }
//
// A pivot is in the image's pixels from its upper-left corner, as a drawing program shows
// them. Fields of a view's entry replace the part's own for that view; a part without a
// sprite for a view is not drawn there. A tint is a colour name of "colors" or a colour;
// images drawn in light greys take the figure's colours that way.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

class Body;
struct Sprite;

struct PartLook {
  std::shared_ptr<const Sprite> sprite;
  Vector2 pivot;
  Color tint = Color::White();
};

struct FigurePart {
  int bone = 0;
  PartLook look;                                      // every view unless replaced
  std::map<std::string, PartLook, std::less<>> views;  // replacements by view
  // The look in a view; null when the part shows nothing there.
  const PartLook* In(std::string_view view) const;
};

struct FigureLook {
  const Body* body = nullptr;
  std::map<std::string, FigurePart, std::less<>> parts;

  // None when the skeleton file names no body; faults are logged naming `where`.
  static std::unique_ptr<FigureLook> FromJson(const nlohmann::json& skeleton, const std::string& where);
};

}  // namespace engine
