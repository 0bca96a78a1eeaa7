/*
 * Answers the engine's layout through TextMeasure, whatever font name is passed, and remembers
 * line widths by text, size and Han face.
 */
#include "hosts/desktop/ttf_font_metrics.h"

#include "engine/device.h"

namespace temple::desktop {
namespace {
constexpr size_t kMaxRemembered = 4096;
}

float TtfFontMetrics::LineWidth(std::string_view text, const std::string&, int fontSize) const {
  if (text.empty() || fontSize <= 0) return 0;
  const FontFace hanFace = HanFaceFor(text, engine::Device::systemLanguage());
  auto key = std::make_tuple(std::string(text), fontSize, hanFace);
  if (const auto it = widths_.find(key); it != widths_.end()) return it->second;
  // A full map is emptied whole, which bounds its memory; texts still in use are simply measured
  // once more.
  if (widths_.size() >= kMaxRemembered) widths_.clear();
  const auto width = static_cast<float>(measure_.LineWidth(text, fontSize, hanFace));
  widths_.emplace(std::move(key), width);
  return width;
}

float TtfFontMetrics::LineHeight(const std::string&, int fontSize) const {
  return fontSize <= 0 ? 0 : static_cast<float>(measure_.LinePitch(fontSize));
}

}  // namespace temple::desktop
