/*
 * Provides stateless conversions and readers along with two helpers that keep state for the life
 * of the process: the tap throttle's time per key and the file list of the last directory query.
 * The text parsers cut pieces out by position and turn them into numbers that fall back to 0,
 * while the JSON readers share one key walk and then check the type. File reading gathers raw
 * bytes from disk or an address before a single decoding step. Neither piece of shared state is
 * locked, so the throttle and the directory query must not run on several threads at once.
 */
#include "platform/bridge/qz_glimmer_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/clock.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "platform/bridge/text_encoding.h"

namespace fs = std::filesystem;

namespace {

// The whole text must be a number: "1.5" gives 1.5, while "1.5x" and an empty text give 0.
float ParseOrZero(const std::string& text) {
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  return (end == text.c_str() || *end != '\0') ? 0.0f : value;
}

// The text from `from` up to, not including, `to`; empty when the range is empty.
std::string Between(const std::string& str, std::size_t from, std::size_t to) {
  // Checking the order first keeps to - from from wrapping around, since both are unsigned.
  return from < to && to <= str.size() ? str.substr(from, to - from) : std::string();
}

// An entry stays once its key has been used, so keys should come from a small fixed set.
std::map<std::string, float>& LastTaps() {
  static std::map<std::string, float> taps;
  return taps;
}

std::vector<std::string>& FilePaths() {
  static std::vector<std::string> paths;
  return paths;
}

// At 320 dpi the scale is 2. The fallback of 1 also keeps Pixel2Dp from dividing by zero.
float DensityScale() {
  const float dpi = engine::Screen::dpi();
  return dpi == 0 ? 1.0f : dpi / 160.0f;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The error_code forms make an unreadable folder give an empty or partial list instead of
// throwing. The listing is complete, and its iterator closed, before Walk goes deeper.
std::vector<fs::directory_entry> Listing(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(*it);
  return entries;
}

void Walk(const std::string& folder, bool needMeta, const std::vector<std::string>& excludeDir) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  // Only the end of the path is compared, so "Temp" excludes "a/Temp" and "a/MyTemp" alike. The
  // root folder is tested too.
  if (std::any_of(excludeDir.begin(), excludeDir.end(), [&](const std::string& e) { return EndsWith(folder, e); }))
    return;
  const auto entries = Listing(folder);
  for (const auto& entry : entries) {
    if (entry.is_directory(error)) continue;
    const std::string path = entry.path().string();
    const bool meta = EndsWith(path, ".meta");
    // The 5 is the length of ".meta". With needMeta, "a.png.meta" is kept because "a.png" is not a
    // folder, but "Icons.meta" is left out when "Icons" is one.
    if (!meta || (needMeta && !fs::is_directory(path.substr(0, path.size() - 5), error)))
      FilePaths().push_back(path);
  }
  // A second pass over the same listing, so a folder's own files come before those of its
  // subfolders.
  for (const auto& entry : entries)
    if (entry.is_directory(error)) Walk(entry.path().string(), needMeta, excludeDir);
}

}  // namespace

// For "(12,34)" the comma is at 3 and the size is 7, so the parts are characters 1 to 2 and 4 to
// 5: 12 and 34.
engine::Vector2 QZGlimmerHelper::ParsePositionString(const std::string& str) {
  const auto comma = str.find(',');
  if (comma == std::string::npos || comma == 0) return {0, 0};
  return {ParseOrZero(Between(str, 1, comma)), ParseOrZero(Between(str, comma + 1, str.size() - 1))};
}

// The second part starts two past the comma, to step over the space. For "(1.5, 2)" the comma is
// at 4 and the part is character 6. Without the space, "(1,2)" leaves an empty range and y becomes
// 0.
engine::Vector2 QZGlimmerHelper::ParseVector2String(const std::string& str) {
  const auto comma = str.find(',');
  if (comma == std::string::npos) return {0, 0};
  return {ParseOrZero(Between(str, 1, comma)), ParseOrZero(Between(str, comma + 2, str.size() - 1))};
}

engine::Vector3 QZGlimmerHelper::ParseVector3String(const std::string& str) {
  const auto first = str.find(',');
  // A missing first comma is passed on as npos, because npos + 1 would wrap to 0 and search from
  // the start again.
  const auto second = first == std::string::npos ? first : str.find(',', first + 1);
  if (second == std::string::npos) return {0, 0, 0};
  return {ParseOrZero(Between(str, 1, first)), ParseOrZero(Between(str, first + 2, second)),
          ParseOrZero(Between(str, second + 2, str.size() - 1))};
}

std::string QZGlimmerHelper::ReadFileAllText(const std::string& fullPath) { return ReadFileAllText(fullPath, "UTF-8"); }

std::string QZGlimmerHelper::ReadFileAllText(const std::string& fullPath, const std::string& encoding) {
  std::string bytes;
  if (fullPath.find("://") != std::string::npos) {
    // Blocks the main thread, as callers of this helper expect, but never past 10 s.
    const engine::HttpResult result = engine::Http::Fetch({.url = fullPath, .timeoutSeconds = 10});
    // A timeout returns empty without a log entry; any other result passes its body on to the
    // decoder.
    if (result.kind == engine::HttpErrorKind::Timeout) return "";
    bytes = result.body;
  } else {
    // Binary mode keeps the bytes as stored, which the decoder needs.
    std::ifstream in(fullPath, std::ios::binary);
    std::error_code error;
    // On some systems a directory can be opened as a stream, so it is ruled out separately.
    if (!in || fs::is_directory(fullPath, error)) {
      engine::Log::Error("File not exist at: " + fullPath);
      return "";
    }
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
  }
  std::optional<std::string> text = DecodeToUtf8(bytes, encoding);
  if (!text) {
    engine::Log::Error("Unknown text encoding " + encoding + " for " + fullPath);
    return "";
  }
  return *std::move(text);
}

// Zero padding keeps the width fixed, so stamps sort as text in time order: 5 March 2024, 07:08:09
// gives "20240305070809".
std::string QZGlimmerHelper::GetSystemYMDHMS() {
  const engine::CivilTime t = engine::WallClock::LocalNow();
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string QZGlimmerHelper::GetSystemYMD() {
  const engine::CivilTime t = engine::WallClock::LocalNow();
  return fmt::format("{:04}{:02}{:02}", t.year, t.month, t.day);
}

int QZGlimmerHelper::RandomInt(int count) { return engine::Random::Range(0, count); }

// Callers that give no key share this one, so a tap let through for one of them also holds back
// the others.
bool QZGlimmerHelper::CanClick(float t) { return CanClick("_default_", t); }

bool QZGlimmerHelper::CanClick(const std::string& key, float t) {
  const float now = engine::Time::realtimeSinceStartup();
  // try_emplace stores the time only for a new key, so a first tap is recorded and accepted in one
  // step.
  auto [it, first] = LastTaps().try_emplace(key, now);
  if (first) return true;
  // A refused tap leaves the stored time alone. With t = 0.5, taps at 10.0, 10.3 and 10.6 give
  // true, false, true, as the last is measured from 10.0.
  if (now - it->second > t) {
    it->second = now;
    return true;
  }
  return false;
}

float QZGlimmerHelper::Dp2Pixel(float v) { return v * DensityScale(); }
engine::Vector2 QZGlimmerHelper::Dp2Pixel(engine::Vector2 v) { return v * DensityScale(); }
engine::Vector3 QZGlimmerHelper::Dp2Pixel(engine::Vector3 v) { return v * DensityScale(); }
float QZGlimmerHelper::Pixel2Dp(float v) { return v / DensityScale(); }
engine::Vector2 QZGlimmerHelper::Pixel2Dp(engine::Vector2 v) { return v * (1.0f / DensityScale()); }
engine::Vector3 QZGlimmerHelper::Pixel2Dp(engine::Vector3 v) { return v / DensityScale(); }

// The extra byte is the terminator. The caller owns the buffer and must return it through
// ReleaseAnsi, since memory from new[] may not go to free().
char* QZGlimmerHelper::CreateAnsi(const std::string& str) {
  char* copy = new char[str.size() + 1];
  std::memcpy(copy, str.c_str(), str.size() + 1);
  return copy;
}

void QZGlimmerHelper::ReleaseAnsi(char* ptr) { delete[] ptr; }
std::string QZGlimmerHelper::AnsiToStr(const char* ptr) { return ptr ? std::string(ptr) : std::string(); }

std::optional<nlohmann::json> QZGlimmerHelper::ReadDictObjectByKeys(const nlohmann::json& o,
                                                                   const std::vector<std::string>& keys) {
  // The walk moves a pointer, so nested values are not copied until the final return. Keys "a",
  // "b" on {"a":{"b":3}} give 3.
  const nlohmann::json* current = &o;
  for (const std::string& key : keys) {
    if (!current->is_object()) return std::nullopt;
    const auto it = current->find(key);
    if (it == current->end()) return std::nullopt;
    current = &*it;
  }
  return *current;
}

std::optional<std::string> QZGlimmerHelper::ReadDictStringByKeys(const nlohmann::json& o,
                                                                 const std::vector<std::string>& keys) {
  const auto value = ReadDictObjectByKeys(o, keys);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<float> QZGlimmerHelper::ReadDictFloatByKeys(const nlohmann::json& o,
                                                          const std::vector<std::string>& keys) {
  const auto value = ReadDictObjectByKeys(o, keys);
  // The JSON type must match exactly: 3.0 is read here, but 3 is stored as an integer and gives
  // none.
  if (!value || !value->is_number_float()) return std::nullopt;
  return value->get<float>();
}

std::optional<int> QZGlimmerHelper::ReadDictIntByKeys(const nlohmann::json& o, const std::vector<std::string>& keys) {
  const auto value = ReadDictObjectByKeys(o, keys);
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<int>();
}

const std::vector<std::string>& QZGlimmerHelper::QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                                    const std::vector<std::string>& excludeDir) {
  // The returned reference is to this same list, so a caller that needs the result beyond the next
  // query must copy it.
  FilePaths().clear();
  Walk(rootDir, needMeta, excludeDir);
  return FilePaths();
}
