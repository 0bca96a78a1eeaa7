#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/ui/font_metrics.h"
#include "engine/ui/ui_json.h"

namespace engine {
namespace {

constexpr std::array<const char*, 9> kAnchorNames{"UpperLeft",  "UpperCenter", "UpperRight",
                                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                  "LowerLeft",  "LowerCenter", "LowerRight"};

}  // namespace

TextAnchor ReadTextAnchor(const nlohmann::json& params, const char* key, TextAnchor fallback) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  if (it->is_string())
    for (size_t i = 0; i < kAnchorNames.size(); ++i)
      if (it->get<std::string>() == kAnchorNames[i]) return static_cast<TextAnchor>(i);
  Log::Error(std::string("unknown alignment for \"") + key + "\": " + it->dump());
  return fallback;
}

const char* TextAnchorName(TextAnchor anchor) { return kAnchorNames[static_cast<size_t>(anchor)]; }

Vector2 TextAnchorFraction(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

void Text::Configure(const nlohmann::json& params) {
  Graphic::Configure(params);
  text_ = ui_json::ReadString(params, "text", text_);
  font_ = ui_json::ReadString(params, "font", font_);
  fontSize_ = params.value("fontSize", fontSize_);
  alignment_ = ReadTextAnchor(params, "alignment", alignment_);
  wrap_ = params.value("wrap", wrap_);
}

const std::string& Text::text() { return text_; }

void Text::setText(std::string value) {
  if (value.empty()) {
    if (text_.empty()) return;
    text_.clear();
    SetVerticesDirty();
    return;
  }
  if (value == text_) return;
  text_ = std::move(value);
  SetLayoutDirty();
  SetVerticesDirty();
}

void Text::setFont(std::string font) { Restyle(font_, std::move(font)); }
void Text::setFontSize(int size) { Restyle(fontSize_, size); }
void Text::setAlignment(TextAnchor alignment) { Restyle(alignment_, alignment); }
void Text::setWrap(bool wrap) { Restyle(wrap_, wrap); }

float Text::preferredWidth() {
  const FontMetrics& metrics = FontMetrics::Current();
  const std::string_view all = text();
  float widest = 0;
  for (size_t start = 0; start <= all.size();) {
    const size_t end = std::min(all.find('\n', start), all.size());
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    widest = std::max(widest, metrics.LineWidth(line, font_, fontSize_));
    start = end + 1;
  }
  return widest;
}

}  // namespace engine
