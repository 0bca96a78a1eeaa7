/*
 * Holds a text element's content and style, marks the graphic dirty when the content changes and
 * measures the unwrapped width. Reading goes through the virtual text(), so a subclass that
 * computes its content is measured by what it shows, while setText compares and stores the raw
 * text_.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/params.h"
#include "engine/ui/font_metrics.h"

namespace engine {
namespace {

// Same order as TextAnchor, row by row from the top; ReadTextAnchor pairs names and values by
// index.
constexpr std::array<const char*, 9> kAnchorNames{"UpperLeft",  "UpperCenter", "UpperRight",
                                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                  "LowerLeft",  "LowerCenter", "LowerRight"};

}  // namespace

TextAnchor ReadTextAnchor(const Params& params, std::string_view key, TextAnchor fallback) {
  using enum TextAnchor;
  return params.enumeration(key, fallback,
                            {{kAnchorNames[0], UpperLeft}, {kAnchorNames[1], UpperCenter}, {kAnchorNames[2], UpperRight},
                             {kAnchorNames[3], MiddleLeft}, {kAnchorNames[4], MiddleCenter}, {kAnchorNames[5], MiddleRight},
                             {kAnchorNames[6], LowerLeft}, {kAnchorNames[7], LowerCenter}, {kAnchorNames[8], LowerRight}});
}

Vector2 TextAnchorFraction(TextAnchor anchor) {
  // Relies on the enum running in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and
  // 5 / 3 = 1 gives 0.5 down.
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Each current value serves as its own default, so parameters left out change nothing.
void Text::Configure(const Params& params) {
  Graphic::Configure(params);
  text_ = params.value("text", text_);
  font_ = params.value("font", font_);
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

float Text::preferredWidth() {
  const FontMetrics& metrics = FontMetrics::Current();
  const std::string_view all = text();
  float widest = 0;
  // With "ab\ncd" the passes cover 0 to 2 and 3 to 5, then start is 6 and the loop ends. Capping
  // end at the size matters: npos + 1 would wrap to 0 and start over forever.
  for (size_t start = 0; start <= all.size();) {
    const size_t end = std::min(all.find('\n', start), all.size());
    std::string_view line = all.substr(start, end - start);
    // Drops the carriage return of a Windows line ending so that it adds no width.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    widest = std::max(widest, metrics.LineWidth(line, font_, fontSize_));
    start = end + 1;
  }
  return widest;
}

}  // namespace engine
