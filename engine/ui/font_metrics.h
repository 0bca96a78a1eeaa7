#pragma once
// How wide a line of text is. The desktop host installs metrics from its fonts; without
// one, a deterministic estimate stands in (wide for Chinese and Japanese characters,
// zero for combining marks such as Thai vowels and tones, half width for the rest), so
// that headless runs lay texts out the same way on every machine.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width of one line (UTF-8, no line breaks) in canvas units.
  virtual float LineWidth(std::string_view text, const std::string& font, int fontSize) const = 0;
  virtual float LineHeight(const std::string& font, int fontSize) const = 0;

  static const FontMetrics& Current();
  // Null puts the estimate back.
  static void Install(std::shared_ptr<const FontMetrics> metrics);
};

class EstimatedFontMetrics : public FontMetrics {
 public:
  float LineWidth(std::string_view text, const std::string& font, int fontSize) const override;
  float LineHeight(const std::string& font, int fontSize) const override;
};

// The code points of UTF-8 text; a broken sequence reads as U+FFFD and resynchronises.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok) {
      visit(U'\uFFFD');
      ++i;
      continue;
    }
    visit(cp);
    i += static_cast<size_t>(length);
  }
}

}  // namespace engine
