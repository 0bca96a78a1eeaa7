#pragma once
// The list of an atlas's sprites as the artists keep it next to their SVG drawings, and
// the atlas file the engine reads, made from it once the drawings are rasterised.
//
//   { "sprites": [ { "name": "btn_red_m", "border": [44, 40, 44, 40] },
//                  { "name": "red_dot" },
//                  { "name": "btn_red_s", "svg": "buttons/red_small.svg" } ] }
//
// A sprite's drawing is "<name>.svg" beside the list unless "svg" names another file; its
// native size is the drawing's width and height. "border" is the nine-slice border in
// pixels (left, bottom, right, top) for frames that stretch.
//
// Drawings that stand in the world also say how many of their pixels make one world unit
// and which point of them stands on their object (fractions of the size from the lower
// left); the list may give both once for all its sprites, and an entry its own:
//
//   { "pixelsPerUnit": 160, "pivot": [0.5, 0],
//     "sprites": [ { "name": "hall" }, { "name": "ground", "pixelsPerUnit": 100, "pivot": [0, 0] } ] }
//
// Names whose drawing is still to come may be listed apart, with the size they will
// have, so that the atlas already answers for them:
//
//   "pending": { "size": [120, 120], "names": ["4001", "4002"] }
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace atlasgen {

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct SpriteSource {
  std::string name;
  std::filesystem::path svg;  // absolute or relative to the working folder
  Size size;
  std::optional<std::array<int, 4>> border;  // left, bottom, right, top
  bool pending = false;                       // no drawing yet: no image, only the size
  std::optional<float> pixelsPerUnit;         // world drawings only
  std::optional<std::array<float, 2>> pivot;  // world drawings only
};

// What went wrong, naming the file and, where there is one, the sprite.
struct Fault {
  std::string message;
};

// The width and height of an SVG drawing's root element, when both are plain numbers of
// pixels; none otherwise.
std::optional<Size> SvgCanvasSize(const std::string& svgText);

// Reads the list and every drawing it names. Faults: malformed JSON (line and column), an
// entry without a name or with an unknown key, a name twice, a drawing missing or
// without a plain size, a border that does not fit inside its sprite, pixels per unit that
// are not a positive number, a pivot that is not two numbers, and an SVG beside
// the list that no entry names (a drawing that would silently never ship).
std::vector<SpriteSource> ReadManifest(const std::filesystem::path& manifest, std::vector<Fault>& faults);

// The atlas file: every sprite with its size, its border, its world size and pivot, and
// its image under
// `resourceFolder` ("UI/Atlas/Game" gives "UI/Atlas/Game/btn_red_m.png").
std::string AtlasJson(const std::vector<SpriteSource>& sprites, const std::string& resourceFolder);

}  // namespace atlasgen
