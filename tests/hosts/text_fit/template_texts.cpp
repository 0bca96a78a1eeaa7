/*
 * Turns a template and its list of text sources into placed texts that can be measured. Strip
 * reduces the template to rectangles, layout and plain texts and notes by path what it drops;
 * PlaceTexts instantiates the result in the engine's World, fills in the longest texts, runs the
 * layout and reads the rectangles back. Expand turns each source string into the texts it stands
 * for, taking rows from the language tables through Row and whole families of texts from the named
 * entries in Sets. The object path, without the root's name, ties the sources, the notes and the
 * live objects together. World is shared state, filled and cleared within a call.
 */
#include "tests/hosts/text_fit/template_texts.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "engine/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "tables/beg_template.h"
#include "tables/duty_template.h"
#include "tables/equipment_template.h"
#include "tables/farm_template.h"
#include "tables/fluid_template.h"
#include "tables/guide_template.h"
#include "tables/item_template.h"
#include "tables/main_template.h"
#include "tables/miner_template.h"
#include "tables/monk_quality_template.h"
#include "tables/monk_template.h"
#include "tables/plot_template.h"
#include "tables/room_template.h"
#include "tables/studio_template.h"
#include "tables/task_template.h"
#include "text/string_template_chinese.h"
#include "text/string_template_japanese.h"
#include "text/string_template_thai.h"
#include "text/string_template_traditional_chinese.h"
#include "text/string_template_vietnamese.h"

namespace text_fit {

// Row must know each language listed here: one added without its own case falls to the default
// there and reads Vietnamese rows.
const std::vector<Language> kLanguages = {{"zh-Hans", engine::SystemLanguage::ChineseSimplified},
                                          {"zh-Hant", engine::SystemLanguage::ChineseTraditional},
                                          {"ja", engine::SystemLanguage::Japanese},
                                          {"th", engine::SystemLanguage::Thai},
                                          {"vi", engine::SystemLanguage::Vietnamese}};

namespace {

// A key without a row reads as this, which the check reports.
template <class Table, auto Field>
std::string RowOf(std::string_view key) {
  const Table* row = Table::Tem(key);
  return row ? std::string(row->*Field) : std::string(kNoRow);
}

std::string Row(const Language& language, std::string_view key) {
  switch (language.system) {
    case engine::SystemLanguage::ChineseSimplified: return RowOf<StringTemplateChinese, &StringTemplateChinese::chinese>(key);
    case engine::SystemLanguage::ChineseTraditional:
      return RowOf<StringTemplateTraditionalChinese, &StringTemplateTraditionalChinese::traditional_chinese>(key);
    case engine::SystemLanguage::Japanese: return RowOf<StringTemplateJapanese, &StringTemplateJapanese::Japanese>(key);
    case engine::SystemLanguage::Thai: return RowOf<StringTemplateThai, &StringTemplateThai::thai>(key);
    default: return RowOf<StringTemplateVietnamese, &StringTemplateVietnamese::Vietnamese>(key);
  }
}

// "{0}", "{1}"... replaced by the arguments, as the game's formatting does.
std::string Formatted(std::string text, const std::vector<std::string>& arguments) {
  // The search goes on behind the text just put in, so an argument that contains its own mark is
  // not replaced endlessly. "{0} / {0}" with "12" becomes "12 / 12"; a mark without an argument
  // stays as written.
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arguments[i].size()))
      text.replace(at, mark.size(), arguments[i]);
  }
  return text;
}

// Declared early because KeysOf uses it; the body stands after Sets.
std::vector<std::string> Split(std::string_view text, char by);

// Keys the design tables give a column, for texts that show one of its names.
template <class Table, class Field>
std::vector<std::string> KeysOf(Field field) {
  // A text column may hold several keys, so "101,102," gives two and the empty part is dropped. A
  // number column gives one key per row, where zero or less means none. Keys used by several rows
  // are repeated.
  std::vector<std::string> keys;
  for (const Table& row : Table::Rows()) {
    const auto& key = row.*field;
    if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string_view>) {
      for (const std::string& one : Split(key, ','))
        if (!one.empty()) keys.push_back(one);
    } else if (key > 0) {
      keys.push_back(std::to_string(key));
    }
  }
  return keys;
}

std::vector<Source> RowsOf(const std::vector<std::string>& keys, const Language& language) {
  std::vector<Source> all;
  for (const std::string& key : keys) all.push_back({key, Row(language, key)});
  return all;
}

// The largest value of a number column, as the code prints it.
template <class Table, class Field>
std::vector<Source> Largest(Field field, const Language&) {
  // Starting from 0 means an empty table, or one with only negative values, gives "0". The list
  // has exactly one entry in each case, so callers may take front() unchecked.
  long largest = 0;
  for (const Table& row : Table::Rows()) largest = std::max<long>(largest, row.*field);
  return {{"largest", std::to_string(largest)}};
}

using SourceSet = std::function<std::vector<Source>(const Language&)>;

const std::map<std::string, SourceSet, std::less<>>& Sets() {
  // The keys come as a function rather than a list, so the tables are read when a set is asked
  // for, not when the map is built.
  const auto names = [](auto keys) { return [keys](const Language& language) { return RowsOf(keys(), language); }; };
  // Built once, on the first call. The transparent std::less<> lets Expand look a name up by
  // string_view without making a string of it.
  static const std::map<std::string, SourceSet, std::less<>> sets = {
      {"equipment rows", names([] { return KeysOf<EquipmentTemplate>(&EquipmentTemplate::fathername); })},
      {"equipment names", names([] { return KeysOf<EquipmentTemplate>(&EquipmentTemplate::nameid); })},
      {"equipment prices", [](const Language& l) { return Largest<EquipmentTemplate>(&EquipmentTemplate::purchase, l); }},
      {"equipment descriptions", names([] { return KeysOf<EquipmentTemplate>(&EquipmentTemplate::desid); })},
      {"equipment stars", [](const Language& l) { return Largest<EquipmentTemplate>(&EquipmentTemplate::getPoint, l); }},
      {"equipment star needs", [](const Language& l) { return Largest<EquipmentTemplate>(&EquipmentTemplate::pointneed, l); }},
      // What a level gives, as the purchase popup writes it: a word and the value after it,
      // or the value in the word's place.
      {"equipment effects",
       [](const Language& language) {
         std::vector<Source> all;
         for (const EquipmentTemplate& level : EquipmentTemplate::Rows()) {
           const std::string value = std::to_string(level.value);
           switch (level.type) {
             case 1: all.push_back({"5034", Row(language, "5034") + value}); break;
             case 2: all.push_back({"5036", Row(language, "5036") + value}); break;
             case 3: all.push_back({"5035", Row(language, "5035") + value}); break;
             case 4: all.push_back({"5037", Formatted(Row(language, "5037"), {value})}); break;
             // Levels of another type add no text.
             default: break;
           }
         }
         return all;
       }},
      {"tutorial lines", names([] { return KeysOf<GuideTemplate>(&GuideTemplate::desStringId); })},
      {"tutorial hints", names([] { return KeysOf<GuideTemplate>(&GuideTemplate::tipStringId); })},
      {"item names", names([] { return KeysOf<ItemTemplate>(&ItemTemplate::item_name); })},
      {"item descriptions", names([] { return KeysOf<ItemTemplate>(&ItemTemplate::item_des); })},
      {"item sources", names([] { return KeysOf<ItemTemplate>(&ItemTemplate::item_source); })},
      // The use of a food carried on a begging trip names its value.
      {"item uses",
       [](const Language& language) {
         std::vector<Source> all;
         for (const ItemTemplate& item : ItemTemplate::Rows()) {
           // Items without a use have no row to show.
           if (item.item_use <= 0) continue;
           const std::string key = std::to_string(item.item_use);
           // A stream writes a floating value in its short form, 2.5, where std::to_string would
           // write 2.500000.
           std::ostringstream value;
           value << item.value;
           all.push_back({key, Formatted(Row(language, key), {value.str()})});
         }
         return all;
       }},
      {"monk names", names([] { return KeysOf<MonkTemplate>(&MonkTemplate::name); })},
      {"monk qualities", names([] { return KeysOf<MonkQualityTemplate>(&MonkQualityTemplate::name); })},
      {"monk descriptions", names([] { return KeysOf<MonkTemplate>(&MonkTemplate::des); })},
      {"retainer coins", [](const Language& l) { return Largest<MonkTemplate>(&MonkTemplate::needCoin, l); }},
      {"retainer stars", [](const Language& l) { return Largest<MonkTemplate>(&MonkTemplate::needStar, l); }},
      // A monk's attribute raised, by its name and the largest raise an attribute takes.
      {"attribute raises",
       [](const Language& language) {
         const std::string raise = Largest<MonkQualityTemplate>(&MonkQualityTemplate::att1, language).front().text;
         std::vector<Source> all;
         // The keys are reported in the same "KEY|ARGUMENT" form that Expand reads, so a fault
         // names both the sentence and the attribute.
         for (const char* attribute : {"7204", "7205", "7206"})
           all.push_back({std::string("5081|") + attribute, Formatted(Row(language, "5081"), {Row(language, attribute), raise})});
         return all;
       }},
      // An attribute's name with the largest value a quality gives, as a monk's card shows it.
      {"attribute values",
       [](const Language& language) {
         const std::string value = Largest<MonkQualityTemplate>(&MonkQualityTemplate::att1, language).front().text;
         std::vector<Source> all;
         for (const char* attribute : {"7204", "7205", "7206"}) all.push_back({attribute, Row(language, attribute) + value});
         return all;
       }},
      {"field prices", [](const Language& l) { return Largest<FarmTemplate>(&FarmTemplate::needMoney, l); }},
      {"field stars", [](const Language& l) { return Largest<FarmTemplate>(&FarmTemplate::needStar, l); }},
      {"workbench prices", [](const Language& l) { return Largest<StudioTemplate>(&StudioTemplate::needMoney, l); }},
      {"workbench stars", [](const Language& l) { return Largest<StudioTemplate>(&StudioTemplate::needStar, l); }},
      {"event names", names([] { return KeysOf<MainTemplate>(&MainTemplate::Name); })},
      {"event descriptions", names([] { return KeysOf<MainTemplate>(&MainTemplate::des); })},
      {"beg spot names", names([] { return KeysOf<BegTemplate>(&BegTemplate::name); })},
      {"beg spot descriptions", names([] { return KeysOf<BegTemplate>(&BegTemplate::des); })},
      {"beg titles", names([] { return KeysOf<BegTemplate>(&BegTemplate::title); })},
      {"beg star needs", [](const Language& l) { return Largest<BegTemplate>(&BegTemplate::needStar, l); }},
      {"monk attributes",
       [](const Language& l) {
         // Gives three entries, the largest value of each of the three attribute columns, all
         // under the key "largest".
         auto all = Largest<MonkQualityTemplate>(&MonkQualityTemplate::att1, l);
         for (auto more : {&MonkQualityTemplate::att2, &MonkQualityTemplate::att3})
           all.push_back(Largest<MonkQualityTemplate>(more, l).front());
         return all;
       }},
      {"room names", names([] { return KeysOf<RoomTemplate>(&RoomTemplate::roomName); })},
      {"room stars", [](const Language& l) { return Largest<RoomTemplate>(&RoomTemplate::lock_star, l); }},
      {"room prices", [](const Language& l) { return Largest<RoomTemplate>(&RoomTemplate::lock_needMoney, l); }},
      {"room rewards",
       [](const Language& l) {
         auto largest = Largest<RoomTemplate>(&RoomTemplate::addStar, l);
         largest.front().text = "+" + largest.front().text;
         return largest;
       }},
      {"visitor names", names([] { return KeysOf<FluidTemplate>(&FluidTemplate::name); })},
      {"visitor descriptions", names([] { return KeysOf<FluidTemplate>(&FluidTemplate::des); })},
      {"visitor task talks", names([] { return KeysOf<FluidTemplate>(&FluidTemplate::talkTask); })},
      {"task names", names([] { return KeysOf<TaskTemplate>(&TaskTemplate::Name); })},
      // The quick task's progress as the main screen's bar writes it, at the largest goal of
      // the quick-task chain (the rows from 3000 on that are not daily).
      {"quick task goals",
       [](const Language&) {
         int goal = 0;
         // std::stoi throws on a key that does not begin with a number, so each row with active 0
         // needs a numeric key. A largest goal of 40 reads "40 / 40".
         for (const TaskTemplate& task : TaskTemplate::Rows())
           if (task.active == 0 && std::stoi(std::string(task.key)) >= 3000) goal = std::max(goal, task.execute_value);
         return std::vector<Source>{{"largest", std::to_string(goal) + " / " + std::to_string(goal)}};
       }},
      // A duty post's countdown under its caption, from the longest duty (minutes, under an
      // hour, so without hours).
      {"duty countdowns",
       [](const Language& language) {
         int minutes = 0;
         for (const DutyTemplate& duty : DutyTemplate::Rows()) minutes = std::max(minutes, duty.needTime);
         char clock[32];
         // 45 minutes give "45:00" and 90 give "01:30:00", so a longer duty in the table widens
         // the text by itself.
         if (minutes >= 60)
           std::snprintf(clock, sizeof clock, "%02d:%02d:00", minutes / 60, minutes % 60);
         else
           std::snprintf(clock, sizeof clock, "%02d:00", minutes);
         return std::vector<Source>{{"5031", Row(language, "5031") + clock}};
       }},
      // The farm store's count of what it holds against the largest capacity.
      {"farm store capacity",
       [](const Language& language) {
         // The same number stands on both sides, since a full store is the longest reading:
         // ":500/500" for a capacity of 500.
         const std::string most = Largest<MinerTemplate>(&MinerTemplate::value, language).front().text;
         return std::vector<Source>{{"5005", Row(language, "5005") + ":" + most + "/" + most}};
       }},
      {"visitor lines",
       names([] {
         std::vector<std::string> keys;
         for (auto line : {&FluidTemplate::talkEnter, &FluidTemplate::talkComplete, &FluidTemplate::talkLeave})
           for (std::string& key : KeysOf<FluidTemplate>(line)) keys.push_back(std::move(key));
         return keys;
       })},
      {"story names", names([] { return KeysOf<PlotTemplate>(&PlotTemplate::name); })},
      {"story lines",
       names([] {
         std::vector<std::string> keys = KeysOf<PlotTemplate>(&PlotTemplate::talks);
         for (std::string& key : KeysOf<PlotTemplate>(&PlotTemplate::question)) keys.push_back(std::move(key));
         return keys;
       })},
      {"story answers", names([] {
         std::vector<std::string> keys = KeysOf<PlotTemplate>(&PlotTemplate::ansA);
         for (std::string& key : KeysOf<PlotTemplate>(&PlotTemplate::ansB)) keys.push_back(std::move(key));
         return keys;
       })},
      {"task descriptions",
       [](const Language& language) {
         std::vector<Source> all;
         for (const TaskTemplate& task : TaskTemplate::Rows()) {
           const std::string text = Row(language, std::to_string(task.Des));
           all.push_back({std::to_string(task.Des),
                          task.isFormat ? Formatted(text, {std::to_string(task.execute_value)}) : text});
         }
         return all;
       }},
  };
  return sets;
}

std::vector<std::string> Split(std::string_view text, char by) {
  std::vector<std::string> parts;
  // Empty parts are kept: "a||b" gives three parts, and an empty text gives one empty part. The
  // result therefore has a first entry in every case, which Expand relies on for its key.
  for (size_t start = 0;;) {
    const size_t at = text.find(by, start);
    // At the last part, at is npos and the length runs past the end, which substr cuts to what is
    // left.
    parts.emplace_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Every text a source stands for in the language, each with the key that gave it.
std::vector<Source> Expand(std::string_view source, const Language& language) {
  // The order of these tests is part of the notation. "=TEXT" is taken literally first, so it may
  // contain any of the other signs. A '+' is looked for before a '|', so an argument cannot
  // contain one: "K|a+b" would ask for a row named "K|a".
  if (source.starts_with('=')) return {{std::string(source), std::string(source.substr(1))}};
  if (source.starts_with('@')) {
    const auto set = Sets().find(source.substr(1));
    // A mistyped set name becomes a visible mark that the fit check reports, instead of quietly
    // yielding no texts.
    if (set == Sets().end()) return {{std::string(source), "(no such set)"}};
    return set->second(language);
  }
  // "KEY+TEXT": the row with a computed text joined after it, as the code joins them.
  if (const size_t plus = source.find('+'); plus != std::string_view::npos)
    return {{std::string(source), Row(language, source.substr(0, plus)) + std::string(source.substr(plus + 1))}};
  std::vector<std::string> parts = Split(source, '|');
  const std::string key = parts.front();
  // Without the key in front, the first argument has index 0 and fills "{0}".
  parts.erase(parts.begin());
  // An argument "@SET" stands for each of the set's texts in turn.
  if (parts.size() == 1 && parts.front().starts_with('@')) {
    // One text comes out for each member of the set, so "K|@room names" is checked with every room
    // name. The set's own key is joined to the sentence's key to tell which member failed.
    std::vector<Source> all;
    for (const Source& argument : Expand(parts.front(), language))
      all.push_back({key + "|" + argument.key, Formatted(Row(language, key), {argument.text})});
    return all;
  }
  // With more arguments, an "@SET" among them stands for its longest text.
  for (std::string& argument : parts) {
    if (!argument.starts_with('@')) continue;
    // Trying each combination of several sets would multiply their sizes, so each set is settled
    // on one text. Length is counted in bytes, the first of equals wins, and an empty set leaves
    // the argument empty.
    std::string longest;
    for (const Source& one : Expand(argument, language))
      if (one.text.size() > longest.size()) longest = one.text;
    argument = longest;
  }
  return {{std::string(source), Formatted(Row(language, key), parts)}};
}

std::vector<Source> Candidates(const nlohmann::json& list, const Language& language) {
  std::vector<Source> all;
  // Entries must be strings; the JSON library throws on any other type.
  for (const auto& source : list)
    for (Source& s : Expand(source.get<std::string>(), language)) all.push_back(std::move(s));
  return all;
}

bool IsText(const nlohmann::json& component) {
  // Both kinds are written out as plain "Text" by Strip, so PlaceTexts has one component type to
  // look for.
  const std::string type = component.value("type", "");
  return type == "Text" || type == "LocalizationText";
}

bool KeepsForLayout(const std::string& type) {
  // A component missing from this list is dropped before the layout runs, so one that sizes or
  // moves rectangles has to be named here or the measured boxes will differ.
  return type == "RectTransform" || type == "HorizontalLayoutGroup" || type == "VerticalLayoutGroup" ||
         type == "GridLayoutGroup" || type == "ContentSizeFitter" || type == "LayoutElement";
}

// What Strip removes from an object but PlaceTexts still needs: the key of its text, and whether
// it draws a picture.
struct Found {
  std::string key;
  bool plate = false;
};

// Whether the object at `path` is one the sources list as shown with its neighbours (a red
// dot over its button), or holds one.
bool ShownWith(const nlohmann::json& listed, const std::string& path) {
  return std::any_of(listed.begin(), listed.end(), [&](const nlohmann::json& one) {
    const std::string shown = one.get<std::string>();
    // The slash keeps whole names apart. With "Top/Dot" listed, the root, "Top" and "Top/Dot"
    // match, but "To" does not. The root has an empty path and matches as soon as anything is
    // listed.
    return path.empty() || shown == path || shown.starts_with(path + "/");
  });
}

// The template with only what places rectangles and texts; what each object was is kept
// by its path. What the sources list as shown with the rest is shown, and what holds it.
nlohmann::json Strip(const nlohmann::json& object, const std::string& path, const nlohmann::json& shownWith,
                     std::map<std::string, Found>& found) {
  nlohmann::json out = {{"name", object.value("name", "")}};
  if (object.contains("active")) out["active"] = object["active"];
  // Set after the template's own flag is copied, so that the list wins over an object saved as
  // inactive. Its parents match too, as a child of an inactive parent would stay hidden.
  if (ShownWith(shownWith, path)) out["active"] = true;
  if (object.contains("scale")) out["scale"] = object["scale"];
  if (object.contains("position")) out["position"] = object["position"];
  nlohmann::json components = nlohmann::json::array();
  for (const auto& component : object.value("components", nlohmann::json::array())) {
    const std::string type = component.value("type", "");
    if (KeepsForLayout(type)) {
      components.push_back(component);
    } else if (IsText(component)) {
      nlohmann::json text = {{"type", "Text"}};
      // Just the fields that decide the text's size and place are copied; one the template leaves
      // out is left out here too and falls to the engine's default.
      for (const char* field : {"text", "fontSize", "alignment", "wrap"})
        if (component.contains(field)) text[field] = component[field];
      components.push_back(text);
      // The key is not passed on to the live object. PlaceTexts looks it up here when the sources
      // say nothing about this path.
      found[path].key = component.value("keyString", "");
    } else if (type == "Image" && component.contains("sprite")) {
      // An Image without a sprite entry is not counted as a picture, so it is neither a plate nor
      // something to keep clear of.
      found[path].plate = true;
    }
  }
  out["components"] = components;
  nlohmann::json children = nlohmann::json::array();
  for (const auto& child : object.value("children", nlohmann::json::array())) {
    if (child.contains("template")) continue;  // figures and effects: no interface text
    const std::string name = child.value("name", "");
    // The root's name is left out, so its child "Top" has the path "Top" and a text below it
    // "Top/Title". Walk builds paths by the same rule, and the two must agree for the notes to be
    // found again. Siblings of one name share one entry.
    children.push_back(Strip(child, path.empty() ? name : path + "/" + name, shownWith, found));
  }
  if (!children.empty()) out["children"] = children;
  return out;
}

Box BoxOf(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  // Starts from one corner and widens to take in the rest, so a turned or mirrored rectangle still
  // gives left <= right and bottom <= top.
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const auto& c : corners) {
    box.left = std::min(box.left, c.x);
    box.right = std::max(box.right, c.x);
    box.bottom = std::min(box.bottom, c.y);
    box.top = std::max(box.top, c.y);
  }
  return box;
}

// The drawn pictures at or above an object, nearest last.
struct Plate {
  engine::GameObject* object = nullptr;
  std::string path;
};

using Visit = std::function<void(engine::GameObject&, const std::string& path, const std::vector<Plate>& plates)>;

// The plates are passed by value, so what one branch adds is not seen by its siblings. For a text
// in a button on a panel, both with pictures, the list is the panel, then the button.
void Walk(engine::GameObject& object, const std::string& path, std::vector<Plate> plates,
          std::map<std::string, Found>& found, const Visit& visit) {
  // Visited before its own picture is added, so an object is not listed as its own plate.
  visit(object, path, plates);
  if (found[path].plate) plates.push_back({&object, path});
  for (const auto& child : object.children())
    Walk(*child, path.empty() ? child->name() : path + "/" + child->name(), plates, found, visit);
}

bool Contains(const Box& box, float x, float y) {
  return x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
}

}  // namespace

std::vector<PlacedText> PlaceTexts(const nlohmann::json& templateJson, const nlohmann::json& sources,
                                   const Language& language, std::vector<std::string>& unfilled) {
  std::map<std::string, Found> found;
  const nlohmann::json stripped = Strip(templateJson, "", sources.value(kShownWith, nlohmann::json::array()), found);
  // The template hangs on a parent of fixed size, so that rectangles anchored to the screen's
  // edges come out the same on each run.
  engine::GameObject* screen = engine::World::CreateObject("ReferenceScreen");
  engine::RectTransform::Of(*screen)->setSizeDelta({1080, 1920});
  engine::GameObject* root = engine::World::Instantiate(stripped, screen);
  std::vector<PlacedText> placed;
  if (!root) return placed;

  // Each text holds its longest candidate (in bytes) while the layout runs, so that plates
  // that grow with their text are as wide as they get; every candidate is checked after.
  std::map<std::string, std::vector<Source>> candidates;
  Walk(*root, "", {}, found, [&](engine::GameObject& object, const std::string& path, const std::vector<Plate>&) {
    auto* text = object.GetComponent<engine::Text>();
    if (!text) return;
    std::vector<Source> all;
    // Listed sources come first, then the text's own key, then the words saved in the template. A
    // text with none of these, or whose sources expand to nothing, is reported in unfilled and
    // placed nowhere.
    if (sources.contains(path)) all = Candidates(sources[path], language);
    else if (const std::string& key = found[path].key; !key.empty()) all = {{key, Row(language, key)}};
    else if (!text->text().empty()) all = {{"(template)", text->text()}};
    if (all.empty()) {
      unfilled.push_back(path);
      return;
    }
    const auto longest = std::max_element(all.begin(), all.end(), [](const Source& a, const Source& b) {
      return a.text.size() < b.text.size();
    });
    // The iterator points into all, so the text must be set before the list is moved away on the
    // next line.
    text->setText(longest->text);
    candidates[path] = std::move(all);
  });
  // Has to run between the two walks: after all the texts are in, since layout groups and fitters
  // size themselves by them, and before any rectangle is read.
  engine::Layout::Rebuild(*screen);

  Walk(*root, "", {}, found, [&](engine::GameObject& object, const std::string& path, const std::vector<Plate>& plates) {
    auto* text = object.GetComponent<engine::Text>();
    // Texts left unfilled by the first walk have no candidates and are passed over.
    if (!text || !candidates.contains(path)) return;
    const engine::RectTransform& rect = text->rectTransform();
    PlacedText base;
    base.path = path;
    base.size = rect.size();
    base.rect = BoxOf(rect);
    // Width on the screen over the text's own width, so parents' scales are included: 160 over 200
    // gives 0.8. A rectangle without width takes 1 instead of dividing by zero.
    base.scale = base.size.x > 0 ? (base.rect.right - base.rect.left) / base.size.x : 1;
    base.fontSize = text->fontSize();
    base.alignment = text->alignment();
    base.wrap = text->wrap();
    // A text's plate is the nearest picture it stands on: a caption hung beside or under
    // a picture is not on it.
    const float middleX = (base.rect.left + base.rect.right) / 2, middleY = (base.rect.bottom + base.rect.top) / 2;
    // "Top/Title" has the parent "Top"; a direct child of the root gets an empty one. OverlapsOf
    // compares these strings to tell siblings.
    base.parent = path.find('/') == std::string::npos ? "" : path.substr(0, path.rfind('/'));
    base.shown = object.activeInHierarchy();
    if (engine::GameObject* parent = object.parent(); parent && !path.empty()) {
      std::vector<Picture> pictures;
      for (const auto& sibling : parent->children()) {
        const std::string siblingPath = base.parent.empty() ? sibling->name() : base.parent + "/" + sibling->name();
        // Hidden siblings are no obstacle, and a text object with a picture of its own is not set
        // against itself.
        if (sibling.get() != &object && found[siblingPath].plate && sibling->activeInHierarchy())
          pictures.push_back({siblingPath, BoxOf(*engine::RectTransform::Of(*sibling))});
      }
      // A picture another one stands on (the glow behind a coin) is a backdrop, drawn to be
      // stood on; the others are what the text must keep clear of.
      const auto isBackdrop = [&](const Picture& picture) {
        return std::any_of(pictures.begin(), pictures.end(), [&](const Picture& other) {
          // A picture counts as a backdrop when the middle of another sibling picture falls inside
          // its box. For a glow from 0 to 100 on both axes with a coin centred at 50, 50, the text
          // may run over the glow.
          return &other != &picture && Contains(picture.box, (other.box.left + other.box.right) / 2,
                                                (other.box.bottom + other.box.top) / 2);
        });
      };
      // A text whose middle lies inside a picture stands on it, not beside it, and is left to the
      // plate check where that applies.
      for (const Picture& picture : pictures)
        if (!Contains(picture.box, middleX, middleY) && !isBackdrop(picture)) base.besides.push_back(picture);
    }
    // Goes from the nearest picture outwards. A caption hung below its icon has its middle outside
    // the icon's box, so the search moves on to the panel behind; if no box holds the middle,
    // hasPlate is not set.
    for (auto plate = plates.rbegin(); plate != plates.rend(); ++plate) {
      const Box box = BoxOf(*engine::RectTransform::Of(*plate->object));
      if (!Contains(box, middleX, middleY)) continue;
      base.hasPlate = true;
      base.platePath = plate->path.empty() ? "(root)" : plate->path;
      base.plate = box;
      break;
    }
    // All candidates share the geometry laid out for the longest one, so a shorter text is judged
    // in the rectangle and plate that the longest gave.
    for (const Source& source : candidates[path]) {
      PlacedText one = base;
      one.source = source;
      placed.push_back(std::move(one));
    }
  });
  // The plates point at live objects, so the World is emptied only after the second walk. What is
  // returned was copied out as paths, boxes and numbers, and outlives it.
  engine::World::Clear();
  return placed;
}

}  // namespace text_fit
