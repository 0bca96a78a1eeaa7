#include "tests/text/thai_description_rules.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/text/catalogue_rules.h"
#include "tests/text/text_samples.h"

namespace {

// The text with SARA AM as one letter, whichever of its two forms a row writes.
std::u32string Letters(std::string_view text) {
  std::u32string out = CodePoints(text);
  for (auto at = out.find(U"\u0E4D\u0E32"); at != std::u32string::npos; at = out.find(U"\u0E4D\u0E32")) {
    out.replace(at, 2, 1, U'\u0E33');
  }
  return out;
}

// Thai runs its words together, so a word counts where it stands in the letters, unless the
// letters just before or after make it part of another word.
Says SaysAny(std::vector<std::u32string> words, std::vector<std::u32string> notAfter = {},
             std::vector<std::u32string> notBefore = {}) {
  return [=](std::string_view text) {
    const std::u32string letters = Letters(text);
    for (const std::u32string& word : words) {
      for (auto at = letters.find(word); at != std::u32string::npos; at = letters.find(word, at + 1)) {
        const std::u32string_view before = std::u32string_view(letters).substr(0, at);
        const std::u32string_view after = std::u32string_view(letters).substr(at + word.size());
        const bool inAnother =
            std::any_of(notAfter.begin(), notAfter.end(), [&](const std::u32string& w) { return before.ends_with(w); }) ||
            std::any_of(notBefore.begin(), notBefore.end(), [&](const std::u32string& w) { return after.starts_with(w); });
        if (!inAnother) return true;
      }
    }
    return false;
  };
}

const CatalogueWords& ThaiCatalogueWords() {
  static const CatalogueWords words = [] {
    CatalogueWords out;
    out.materials = {
        {"earth", SaysAny({U"ดิน"}, {U"เ"}, {U"เผา"})},  // เดิน is to walk, ดินเผา pottery
        {"stone", SaysAny({U"หิน", U"ศิลา"})},
        {"wood", SaysAny({U"ไม้"}, {U"ต้น", U"ดอก"}, {U"ไผ่"})},
        {"bamboo", SaysAny({U"ไผ่"})},
        {"straw", SaysAny({U"ฟาง"})},
        {"rags", SaysAny({U"ผ้าขี้ริ้ว"})},
        {"hide", SaysAny({U"หนัง"}, {}, {U"สือ"})},  // หนังสือ is a book
        {"copper", SaysAny({U"ทองแดง"})},
        {"brass", SaysAny({U"ทองเหลือง"})},
        {"iron", SaysAny({U"เหล็ก"})},
        {"metal", SaysAny({U"โลหะ"})},
        // Gold, but not copper, brass or bronze, nor what only looks like gold.
        {"gold", SaysAny({U"ทอง"}, {U"คล้าย"}, {U"แดง", U"เหลือง", U"สัมฤทธิ์"})},
        {"pottery", SaysAny({U"ดินเผา"})},
        {"brick", SaysAny({U"อิฐ"})},
        {"lime", SaysAny({U"ปูนขาว"})},
        {"mahogany", SaysAny({U"มะฮอกกานี"})},
        {"paint", SaysAny({U"ลงสี", U"ทาสี", U"ลงรัก", U"งานสี", U"รดน้ำ", U"เขียนลาย"})},
        {"carved", SaysAny({U"แกะ", U"สลัก", U"ฉลุ"})},
    };
    // ไม้ is a plant as well as wood, so a description of plants may say it of no wood.
    for (const auto& [material, says] : out.materials) {
      if (material != "wood") out.exclusive.insert(material);
    }
    return out;
  }();
  return words;
}

}  // namespace

TextRule ThaiDescriptionRule() {
  return {"descriptions say the material of their catalogue row",
          [](int key, std::string_view text, const TableTexts& table) { return CatalogueFault(key, text, table, ThaiCatalogueWords()); }};
}
