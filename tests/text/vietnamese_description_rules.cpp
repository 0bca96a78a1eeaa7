#include "tests/text/vietnamese_description_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "tests/text/catalogue_rules.h"
#include "tests/text/equipment_catalogue.h"
#include "tests/text/vietnamese_text_rules.h"

namespace {

// The syllables of a text in lower case, its commas and full stops dropped.
std::vector<std::string> Syllables(std::string_view text) {
  std::string lower = VietnameseLowerCase(text);
  std::replace_if(lower.begin(), lower.end(), [](char c) { return c == ',' || c == '.'; }, ' ');
  std::vector<std::string> out;
  for (std::string& syllable : SplitOn(lower, ' ')) {
    if (!syllable.empty()) out.push_back(std::move(syllable));
  }
  return out;
}

// How a text says one thing: any of its words (one syllable or several), unless the syllable
// just before or just after turns the word into another one.
struct Wording {
  std::vector<std::string> words;
  std::set<std::string> notAfter = {}, notBefore = {};
};

Says SaysAny(Wording wording) {
  return [wording = std::move(wording)](std::string_view text) {
    const std::vector<std::string> syllables = Syllables(text);
    for (const std::string& word : wording.words) {
      const std::vector<std::string> parts = SplitOn(word, ' ');
      for (std::size_t at = 0; at + parts.size() <= syllables.size(); ++at) {
        if (!std::equal(parts.begin(), parts.end(), syllables.begin() + at)) continue;
        const std::size_t end = at + parts.size();
        if (at > 0 && wording.notAfter.contains(syllables[at - 1])) continue;
        if (end < syllables.size() && wording.notBefore.contains(syllables[end])) continue;
        return true;
      }
    }
    return false;
  };
}

std::map<std::string, Says> SaysEach(std::map<std::string, Wording> wordings) {
  std::map<std::string, Says> out;
  for (auto& [name, wording] : wordings) out.emplace(name, SaysAny(std::move(wording)));
  return out;
}

const CatalogueWords& VietnameseCatalogueWords() {
  static const CatalogueWords words = [] {
    CatalogueWords out;
    out.materials = SaysEach({
        {"earth", {{"đất", "bùn"}}},
        {"stone", {{"đá"}}},
        {"wood", {{"gỗ", "ván"}}},
        {"bamboo", {{"tre"}}},
        {"straw", {{"rơm", "cói", "chiếu cỏ"}}},
        {"rags", {{"giẻ"}}},
        {"hide", {{"da"}}},
        {"copper", {{"đồng"}, {}, {"thau"}}},  // đồng thau is brass
        {"brass", {{"đồng thau"}}},
        {"iron", {{"gang", "sắt"}}},
        {"metal", {{"kim loại"}}},
        {"gold", {{"vàng"}, {"vững", "màu"}}},  // vững vàng is steady, màu vàng a yellow colour
        {"pottery", {{"gốm", "sành"}}},
        {"brick", {{"gạch"}}},
        {"lime", {{"vôi"}}},
        {"mahogany", {{"gụ"}}},
        {"paint", {{"sơn", "vẽ", "tô màu"}, {}, {"thủy", "môn"}}},  // sơn thủy is a landscape, sơn môn a gate
        {"carved", {{"chạm", "tạc", "khắc"}}},
    });
    // Every material's word is its own, so a description names only those its level has.
    for (const auto& [material, says] : out.materials) out.exclusive.insert(material);
    out.forms = SaysEach({
        {"armrest", {{"tay vịn"}}},     {"back", {{"tựa"}}},           {"base", {{"đế"}}},
        {"blue-green", {{"xanh"}}},    {"cabinet", {{"tủ"}}},         {"candle", {{"nến"}}},
        {"cascade", {{"rủ"}}},         {"circular", {{"tròn"}}},      {"cloud", {{"mây"}}},
        {"curtain", {{"màn"}}},        {"curve", {{"vòng cung", "cong"}}},
        {"door", {{"cửa"}}},           {"drawer", {{"ngăn kéo"}}},    {"hung", {{"treo"}}},
        {"landscape", {{"phong cảnh"}}}, {"layers", {{"tầng"}}},     {"legs", {{"chân"}}},
        {"lotus", {{"sen"}}},          {"one level", {{"một tầng"}}}, {"panels", {{"tấm"}}},
        {"pattern", {{"hoa văn"}}},    {"pine", {{"tùng"}}},          {"plum", {{"mai"}}},
        {"porch", {{"hiên"}}},         {"raised", {{"kê cao", "nâng cao"}}},
        {"robe", {{"khoác"}}},         {"sash", {{"cánh"}}},          {"shade", {{"chụp"}}},
        {"taper", {{"trên rộng dưới hẹp"}}}, {"three", {{"ba"}}},     {"towel", {{"khăn"}}},
        {"two", {{"hai"}}},            {"valance", {{"diềm"}}},       {"white", {{"trắng"}}},
        {"yellow", {{"màu vàng"}}},
    });
    return out;
  }();
  return words;
}

// Each description key to the first key of its meaning. Two rows vary the wording their
// meaning shares, and the two floors of fine materials read alike though the catalogue words
// them apart.
std::map<int, int> MeaningHeads() {
  std::map<int, int> headOf;
  std::map<std::string_view, int> firstKey;
  for (const EquipmentCatalogue* row : EquipmentCatalogue::Dic()) {
    const int key = std::stoi(std::string(row->key));
    headOf[key] = firstKey.emplace(row->meaning, key).first->second;
  }
  for (int varied : {6111, 6401}) {
    if (headOf[varied] == varied) {
      // The rest of the group is headed by its next key.
      int newHead = 0;
      for (auto& [key, head] : headOf) {
        if (head != varied || key == varied) continue;
        if (newHead == 0) newHead = key;
        head = newHead;
      }
    }
    headOf[varied] = varied;
  }
  headOf[6230] = headOf[6134];
  return headOf;
}

std::optional<std::string> SharesTheTextOfItsMeaning(int key, std::string_view text, const TableTexts& table) {
  static const std::map<int, int> heads = MeaningHeads();
  const auto head = heads.find(key);
  if (head == heads.end()) return std::nullopt;
  if (text != table[head->second]) return FaultIf(true, "must read as " + std::to_string(head->second));
  for (const auto& [other, otherHead] : heads) {
    if (otherHead != head->second && table[other] == text) {
      return FaultIf(true, "reads as " + std::to_string(other) + " of another meaning");
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<TextRule> VietnameseDescriptionRules() {
  return {
      {"descriptions say the material and form of their catalogue row",
       [](int key, std::string_view text, const TableTexts& table) { return CatalogueFault(key, text, table, VietnameseCatalogueWords()); }},
      {"equipment descriptions of one meaning share a text", SharesTheTextOfItsMeaning},
  };
}
