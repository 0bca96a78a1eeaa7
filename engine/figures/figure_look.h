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
//
// A part may also carry other looks it can wear in place of its own, by name (a face
// with its expressions):
//
//     "face": { "bone": "head", "sprite": "Figures:face", "pivot": [20, 10], "back": { "sprite": "" },
//               "attachments": { "face_smile": { "sprite": "Figures:face_smile" },
//                                "face_sleep": { "sprite": "Figures:face_sleep", "pivot": [20, 12] } } }
//
// A part wears its own look, which goes by the part's name, until its figure is told to
// wear another (SkeletonPlayer::SetAttachment). An attachment's fields replace the part's
// own; the part's view entries apply to it as they do to the part's own look (no face
// shows from the back), and the attachment's own view entries replace those.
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

struct PartLooks {
  PartLook look;                                      // every view unless replaced
  std::map<std::string, PartLook, std::less<>> views;  // replacements by view
  // The look in a view; null when the part shows nothing there.
  const PartLook* In(std::string_view view) const;
};

struct FigurePart {
  int bone = 0;
  // What the part can wear, by attachment name; its own look is under the part's name.
  std::map<std::string, PartLooks, std::less<>> attachments;
};

// The attachment a figure has each part wear; a part it does not name wears its own look.
using Attachments = std::map<std::string, std::string, std::less<>>;

struct FigureLook {
  const Body* body = nullptr;
  std::map<std::string, FigurePart, std::less<>> parts;

  // None when the skeleton file names no body; faults are logged naming `where`.
  static std::unique_ptr<FigureLook> FromJson(const nlohmann::json& skeleton, const std::string& where);
};

}  // namespace engine
