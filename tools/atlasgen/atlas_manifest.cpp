/*
 * Turns an atlas's sprite list into checked records, and such records into the text of the atlas
 * file. ReadManifest parses the list, opens each drawing it names to take the size from the SVG
 * text, and has small readers check the optional fields; these return nothing for a malformed
 * value. Faults are added to the caller's list and reading goes on where it can, so one run may
 * show many. The caller has to look at that list, because a faulty entry is left out of the
 * sprites returned. AtlasJson checks nothing itself and writes what it is given.
 */
#include "tools/atlasgen/atlas_manifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace atlasgen {
namespace {

// An empty file gives an empty text and an unreadable one gives none, so the two can be told
// apart. Binary mode keeps byte offsets true to the file.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "line L, column C" of a byte offset, both from 1.
std::string Place(const std::string& text, size_t offset) {
  // The parser may report the position just past the last byte, for instance when the file is cut
  // short.
  offset = std::min(offset, text.size());
  const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
  const size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const size_t column = lineStart == std::string::npos || offset == 0 ? offset + 1 : offset - lineStart;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<std::array<int, 4>> ReadBorder(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 4) return std::nullopt;
  std::array<int, 4> border{};
  for (size_t i = 0; i < 4; ++i) {
    // Zero is allowed, for a side that has no border; a number with a fraction such as 4.0 is not.
    if (!value[i].is_number_integer() || value[i].get<int>() < 0) return std::nullopt;
    border[i] = value[i].get<int>();
  }
  return border;
}

std::optional<float> ReadPixelsPerUnit(const nlohmann::json& value) {
  if (!value.is_number() || value.get<double>() <= 0) return std::nullopt;
  return value.get<float>();
}

std::optional<std::array<float, 2>> ReadPivot(const nlohmann::json& value) {
  // The range is not checked, so a pivot may lie outside the drawing.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
  return std::array<float, 2>{value[0].get<float>(), value[1].get<float>()};
}

// The world size fields of one entry, or of the whole list: false with a fault when one
// is malformed.
bool ReadWorldFields(const nlohmann::json& entry, const std::string& named, std::optional<float>& pixelsPerUnit,
                     std::optional<std::array<float, 2>>& pivot, std::vector<Fault>& faults) {
  // Both fields are looked at even when the first is malformed, so both faults are reported. A
  // field the entry lacks leaves the caller's value as it was, which is how the list's defaults
  // survive.
  bool sound = true;
  if (entry.contains("pixelsPerUnit")) {
    pixelsPerUnit = ReadPixelsPerUnit(entry["pixelsPerUnit"]);
    if (!pixelsPerUnit) {
      faults.push_back({named + ": \"pixelsPerUnit\" is not a positive number"});
      sound = false;
    }
  }
  if (entry.contains("pivot")) {
    pivot = ReadPivot(entry["pivot"]);
    if (!pivot) {
      faults.push_back({named + ": \"pivot\" is not two numbers [x, y]"});
      sound = false;
    }
  }
  return sound;
}

}  // namespace

std::optional<Size> SvgCanvasSize(const std::string& svgText) {
  // Only the opening tag is searched, so the width of a shape inside the drawing is never taken
  // for the canvas.
  static const std::regex kRoot(R"(<svg\b[^>]*>)");
  std::smatch root;
  if (!std::regex_search(svgText, root, kRoot)) return std::nullopt;
  const std::string tag = root.str();
  auto attribute = [&](const char* name) -> std::optional<int> {
    // The leading space keeps "stroke-width" from passing as "width". "120" and "120px" both give
    // 120, while "100%", "12.5" and "10mm" give none.
    const std::regex pattern(std::string(R"(\s)") + name + R"re(\s*=\s*"([0-9]+)(px)?")re");
    std::smatch m;
    if (!std::regex_search(tag, m, pattern)) return std::nullopt;
    return std::stoi(m[1].str());
  };
  const auto width = attribute("width"), height = attribute("height");
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return Size{*width, *height};
}

std::vector<SpriteSource> ReadManifest(const std::filesystem::path& manifest, std::vector<Fault>& faults) {
  const std::string where = manifest.string();
  const auto text = ReadText(manifest);
  if (!text) {
    faults.push_back({where + ": cannot be read"});
    return {};
  }
  nlohmann::json list;
  try {
    list = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts bytes from 1 and Place from 0; the test for 0 keeps the unsigned
    // subtraction from wrapping.
    faults.push_back({where + ": broken JSON at " + Place(*text, e.byte == 0 ? 0 : e.byte - 1)});
    return {};
  }
  if (!list.is_object() || !list.contains("sprites") || !list["sprites"].is_array()) {
    faults.push_back({where + ": has no \"sprites\" list"});
    return {};
  }
  for (const auto& [key, value] : list.items())
    if (key != "sprites" && key != "pending" && key != "pixelsPerUnit" && key != "pivot")
      faults.push_back({where + ": unknown key \"" + key + "\""});
  std::optional<float> listPixelsPerUnit;
  std::optional<std::array<float, 2>> listPivot;
  // The result can be ignored here because a malformed default has already left its fault in the
  // list.
  ReadWorldFields(list, where, listPixelsPerUnit, listPivot, faults);
  const std::filesystem::path folder = manifest.parent_path();
  std::vector<SpriteSource> sprites;
  // Drawn and pending sprites share this set, so a name may not stand in both.
  std::set<std::string> names;
  std::set<std::filesystem::path> drawings;
  for (size_t i = 0; i < list["sprites"].size(); ++i) {
    const nlohmann::json& entry = list["sprites"][i];
    const std::string at = where + ": sprite " + std::to_string(i + 1);
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
      faults.push_back({at + " has no name"});
      // Each entry is judged by itself: a bad one is dropped and the next is still read.
      continue;
    }
    SpriteSource sprite;
    sprite.name = entry["name"].get<std::string>();
    const std::string named = where + ": sprite \"" + sprite.name + "\"";
    // An unknown key does not end the checks of this entry, so that its other faults show too; it
    // only keeps the sprite out at the end.
    bool sound = true;
    for (const auto& [key, value] : entry.items())
      if (key != "name" && key != "svg" && key != "border" && key != "pixelsPerUnit" && key != "pivot") {
        faults.push_back({named + " has an unknown key \"" + key + "\""});
        sound = false;
      }
    if (!names.insert(sprite.name).second) {
      faults.push_back({named + " is listed twice"});
      continue;
    }
    const std::string file = entry.contains("svg") && entry["svg"].is_string() ? entry["svg"].get<std::string>()
                                                                              : sprite.name + ".svg";
    sprite.svg = folder / file;
    // The path is noted before the drawing is read, so a drawing with a fault is not reported as
    // unlisted as well. The canonical form makes two spellings of one path equal.
    drawings.insert(std::filesystem::weakly_canonical(sprite.svg));
    const auto svgText = ReadText(sprite.svg);
    if (!svgText) {
      faults.push_back({named + ": no drawing " + sprite.svg.string()});
      continue;
    }
    const auto size = SvgCanvasSize(*svgText);
    if (!size) {
      faults.push_back({named + ": " + sprite.svg.string() + " has no plain width and height in pixels"});
      continue;
    }
    sprite.size = *size;
    if (entry.contains("border")) {
      sprite.border = ReadBorder(entry["border"]);
      if (!sprite.border) {
        faults.push_back({named + ": \"border\" is not four whole pixels [left, bottom, right, top]"});
        continue;
      }
      const auto [left, bottom, right, top] = *sprite.border;
      // At least one pixel must remain between the borders: left 44 and right 44 need a width of
      // 89 or more.
      if (left + right >= size->width || bottom + top >= size->height) {
        faults.push_back({named + ": border [" + std::to_string(left) + ", " + std::to_string(bottom) + ", " +
                          std::to_string(right) + ", " + std::to_string(top) + "] leaves no middle in " +
                          std::to_string(size->width) + " x " + std::to_string(size->height)});
        continue;
      }
    }
    // The list's defaults go in first and the entry's own fields then replace them. With 160 for
    // the list and 100 for the entry, the sprite gets 100.
    sprite.pixelsPerUnit = listPixelsPerUnit;
    sprite.pivot = listPivot;
    if (!ReadWorldFields(entry, named, sprite.pixelsPerUnit, sprite.pivot, faults)) continue;
    if (sound) sprites.push_back(std::move(sprite));
  }
  if (list.contains("pending")) {
    const nlohmann::json& pending = list["pending"];
    // The order matters, as each test makes the next one valid: the size is only indexed once it
    // is known to be an array of two.
    const bool sized = pending.is_object() && pending.contains("size") && pending["size"].is_array() &&
                       pending["size"].size() == 2 && pending["size"][0].is_number_integer() &&
                       pending["size"][1].is_number_integer() && pending["size"][0].get<int>() > 0 &&
                       pending["size"][1].get<int>() > 0;
    if (!sized || !pending.contains("names") || !pending["names"].is_array()) {
      faults.push_back({where + ": \"pending\" needs a \"size\" [width, height] and a list of \"names\""});
    } else {
      const Size size{pending["size"][0].get<int>(), pending["size"][1].get<int>()};
      for (const nlohmann::json& name : pending["names"]) {
        if (!name.is_string() || name.get<std::string>().empty()) {
          faults.push_back({where + ": a pending name is not a text"});
        } else if (!names.insert(name.get<std::string>()).second) {
          faults.push_back({where + ": sprite \"" + name.get<std::string>() + "\" is listed twice"});
        } else {
          // A pending sprite has no path, so nothing is added to `drawings`. Once its SVG lies
          // beside the list it is reported as unlisted, until an entry under "sprites" names it.
          sprites.push_back({name.get<std::string>(), {}, size, std::nullopt, true, listPixelsPerUnit, listPivot});
        }
      }
    }
  }
  std::error_code ec;
  std::vector<std::filesystem::path> unlisted;
  // Only the folder itself is searched, not its subfolders. With the error code, a folder that
  // cannot be opened gives no files instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(folder, ec))
    if (file.path().extension() == ".svg" && !drawings.contains(std::filesystem::weakly_canonical(file.path())))
      unlisted.push_back(file.path());
  std::sort(unlisted.begin(), unlisted.end());
  for (const auto& file : unlisted) faults.push_back({where + ": " + file.filename().string() + " is not listed"});
  return sprites;
}

std::string AtlasJson(const std::vector<SpriteSource>& sprites, const std::string& resourceFolder) {
  nlohmann::json list = nlohmann::json::array();
  for (const SpriteSource& s : sprites) {
    nlohmann::json entry{{"name", s.name}, {"size", {s.size.width, s.size.height}}};
    // A pending sprite gets no "file", which is how a reader can tell that it has a size but no
    // image.
    if (!s.pending) entry["file"] = resourceFolder + "/" + s.name + ".png";
    if (s.border) entry["border"] = *s.border;
    if (s.pixelsPerUnit) entry["pixelsPerUnit"] = *s.pixelsPerUnit;
    if (s.pivot) entry["pivot"] = *s.pivot;
    list.push_back(std::move(entry));
  }
  // One sprite a line: the file stays readable and its diffs small.
  std::string out = "{\n  \"sprites\": [\n";
  // Every line but the last ends in a comma. An empty list leaves just the brackets, which is
  // still valid JSON.
  for (size_t i = 0; i < list.size(); ++i) out += "    " + list[i].dump() + (i + 1 < list.size() ? ",\n" : "\n");
  return out + "  ]\n}\n";
}

}  // namespace atlasgen
