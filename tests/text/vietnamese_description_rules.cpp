#include "tests/text/vietnamese_description_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "tables/equipment_template.h"
#include "tests/text/equipment_catalogue.h"
#include "tests/text/vietnamese_text_rules.h"

namespace {

bool InDescriptions(int key) { return key >= 6001 && key <= 6418; }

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

bool Says(const std::vector<std::string>& syllables, const Wording& wording) {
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
}

// What a piece is made of or finished with. A description names only the materials of its
// catalogue row, so a level keeps to what the design says it is.
const std::map<std::string, Wording>& Materials() {
  static const std::map<std::string, Wording> materials = {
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
  };
  return materials;
}

// The forms and parts a catalogue row names, each of which its description names too.
const std::map<std::string, Wording>& Forms() {
  static const std::map<std::string, Wording> forms = {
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
  };
  return forms;
}

std::vector<std::string> Tags(std::string_view cell) {
  std::vector<std::string> tags;
  for (std::string& tag : SplitOn(cell, ',')) {
    if (!tag.empty()) tags.push_back(std::move(tag));
  }
  return tags;
}

// The materials that every level name shown beside the description names: where the catalogue
// gives a level no material, its description may still say what its name says.
std::set<std::string> NamedByEveryName(int key, const TableTexts& table) {
  std::optional<std::set<std::string>> common;
  for (const EquipmentTemplate* piece : EquipmentTemplate::Dic()) {
    if (piece->desid != std::to_string(key)) continue;
    const std::vector<std::string> name = Syllables(table[piece->nameid]);
    std::set<std::string> named;
    for (const auto& [material, wording] : Materials()) {
      if (Says(name, wording)) named.insert(material);
    }
    if (!common) {
      common = std::move(named);
    } else {
      std::erase_if(*common, [&](const std::string& material) { return !named.contains(material); });
    }
  }
  return common.value_or(std::set<std::string>());
}

std::optional<std::string> KeepsItsCatalogueRow(int key, std::string_view text, const TableTexts& table) {
  if (!InDescriptions(key)) return std::nullopt;
  const EquipmentCatalogue* row = EquipmentCatalogue::Tem(key);
  if (row == nullptr) return "has no row in the equipment catalogue";
  const std::vector<std::string> said = Syllables(text);
  const std::vector<std::string> materials = Tags(row->material);
  for (const std::string& material : materials) {
    const auto wording = Materials().find(material);
    if (wording == Materials().end()) return "the catalogue gives the unknown material " + material;
    if (!Says(said, wording->second)) return "says nothing of the " + material + " its catalogue row gives";
  }
  const std::set<std::string> allowed =
      materials.empty() ? NamedByEveryName(key, table) : std::set<std::string>(materials.begin(), materials.end());
  for (const auto& [material, wording] : Materials()) {
    if (!allowed.contains(material) && Says(said, wording)) {
      return "names " + material + ", which neither its catalogue row (" + std::string(row->meaning) +
             ") nor its name gives";
    }
  }
  for (const std::string& form : Tags(row->form)) {
    const auto wording = Forms().find(form);
    if (wording == Forms().end()) return "the catalogue gives the unknown form " + form;
    if (!Says(said, wording->second)) return "says nothing of the " + form + " its catalogue row gives";
  }
  return std::nullopt;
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
      {"descriptions say the material and form of their catalogue row", KeepsItsCatalogueRow},
      {"equipment descriptions of one meaning share a text", SharesTheTextOfItsMeaning},
  };
}
