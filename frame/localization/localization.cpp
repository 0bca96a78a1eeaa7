/*
 * Picks a language type, reads a key's text from that language's table and fills in placeholders.
 * Get asks GetCurrentLangageType for the type, which comes from the settings asset or, in debug
 * mode, from the stored override. FindText then turns the type into a table and column.
 * SwitchLanguage changes the override and tells the listeners, which look their keys up again.
 */
#include "frame/localization/localization.h"

#include <charconv>

#include "frame/gate/game_gate.h"
#include "frame/localization/localization_manager.h"
#include "frame/settings/setting_asset.h"
#include "text/string_template_chinese.h"
#include "text/string_template_japanese.h"
#include "text/string_template_thai.h"
#include "text/string_template_traditional_chinese.h"
#include "text/string_template_vietnamese.h"

namespace {

// The table and its text column are template parameters, so one body serves all five tables. The
// result points into the row, and null means there is no row.
template <class Table, auto Field>
const std::string_view* TextOf(std::string_view key) {
  const Table* row = Table::Tem(key);
  return row ? &(row->*Field) : nullptr;
}

// The override as a language type; none when it is absent, empty, zero or no number.
std::optional<Localization::LanguageType> Override(const std::optional<std::string>& stored) {
  if (!stored || stored->empty()) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(stored->data(), stored->data() + stored->size(), number);
  // The whole string must be a number: "5" gives Thai, while "5x" is refused. The range is not
  // checked, so "9" becomes a type without a table.
  if (error != std::errc() || end != stored->data() + stored->size() || number == 0) return std::nullopt;
  return static_cast<Localization::LanguageType>(number);
}

}  // namespace

Localization::LanguageType Localization::LanguageTypeOf(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified: return LanguageType::Chinese;
    case engine::SystemLanguage::Japanese: return LanguageType::Japanese;
    case engine::SystemLanguage::Thai: return LanguageType::Thai;
    case engine::SystemLanguage::Vietnamese: return LanguageType::Vietnamese;
    // English lands here too, so this mapping only returns types that have a table.
    default: return LanguageType::TraditionalChinese;
  }
}

Localization::LanguageType Localization::GetCurrentLangageType() {
  const LanguageType mapped = LanguageTypeOf(CurrentSettingAsset().Language);
  // Outside debug mode the override stays stored but has no effect.
  if (GameGate::isDebug) {
    if (const auto chosen = Override(mLanguage)) return *chosen;
  }
  return mapped;
}

bool Localization::HasTable(LanguageType type) {
  // English is 2 and lies between Chinese at 1 and the run from 3 to 6, so a single range would
  // wrongly include it.
  return type == LanguageType::Chinese || (type >= LanguageType::TraditionalChinese && type <= LanguageType::Vietnamese);
}

const std::string_view* Localization::FindText(LanguageType type, std::string_view key) {
  switch (type) {
    case LanguageType::Chinese: return TextOf<StringTemplateChinese, &StringTemplateChinese::chinese>(key);
    case LanguageType::TraditionalChinese:
      return TextOf<StringTemplateTraditionalChinese, &StringTemplateTraditionalChinese::traditional_chinese>(key);
    case LanguageType::Japanese: return TextOf<StringTemplateJapanese, &StringTemplateJapanese::Japanese>(key);
    case LanguageType::Thai: return TextOf<StringTemplateThai, &StringTemplateThai::thai>(key);
    case LanguageType::Vietnamese: return TextOf<StringTemplateVietnamese, &StringTemplateVietnamese::Vietnamese>(key);
    default: return nullptr;
  }
}

std::string Localization::Get(std::string_view key) {
  const LanguageType type = GetCurrentLangageType();
  // Only an override can lead here: a stored "2" selects English, and the key itself is returned.
  if (!HasTable(type)) return std::string(key);
  const std::string_view* text = FindText(type, key);
  return text ? std::string(*text) : kMissingText;
}

std::string Localization::Format(std::string_view text, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Doubled braces are handled before placeholders, so "{{0}}" becomes "{0}" and is not filled
    // in.
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      // With arguments "3" and "10", "{0} of {1}" becomes "3 of 10". Argument text is appended
      // without being scanned, so braces inside it stay as they are.
      const std::size_t close = text.find('}', i + 1);
      std::size_t index = 0;
      const char* first = text.data() + i + 1;
      // Without a closing brace the range is empty, the parse fails and the brace is copied as
      // plain text.
      const char* last = close == std::string_view::npos ? first : text.data() + close;
      const auto [end, error] = std::from_chars(first, last, index);
      // The digits must fill the whole space between the braces and name an existing argument.
      // With two arguments, "{2}" and "{0:x}" both stay as written.
      if (close != std::string_view::npos && first != last && error == std::errc() && end == last &&
          index < arguments.size()) {
        out += arguments[index];
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}

void Localization::SwitchLanguage(LanguageType lan) {
  // Stored before the event is raised, because listeners call Get while it runs.
  mLanguage = std::to_string(static_cast<int>(lan));
  LocalizationManager::OnLocalize.Invoke();
}
