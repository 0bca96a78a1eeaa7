#pragma once
// The localised-text lookup: which of the five text tables belongs to the language the
// game runs in (the settings asset's Language, stored from the device at start-up), and
// the text of a key in it. Languages without a table of their own read Traditional Chinese.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device.h"

class Localization {
 public:
  enum class LanguageType { None = 0, Chinese = 1, English = 2, TraditionalChinese = 3, Japanese = 4, Thai = 5, Vietnamese = 6 };

  // The text of a key row that no table holds.
  static inline const std::string kMissingText = "请配置string-key";

  // The text of the key in the current language's table; kMissingText when the table
  // has no row for it; the key itself for a language type without a table.
  static std::string Get(std::string_view key);

  // A looked-up text with its placeholders "{0}", "{1}", ... filled by position; "{{" and
  // "}}" stand for single braces, and a placeholder without an argument is kept as it is.
  static std::string Format(std::string_view text, const std::vector<std::string>& arguments);

  // Where the table of a language type keeps the key's text; null when the type has no
  // table or its table has no row for the key.
  static const std::string_view* FindText(LanguageType type, std::string_view key);
  static bool HasTable(LanguageType type);

  static LanguageType GetCurrentLangageType();
  // The table of a device language: codes 6 and 40 Simplified Chinese, 22 Japanese,
  // 36 Thai, 39 Vietnamese, every other code Traditional Chinese.
  static LanguageType LanguageTypeOf(engine::SystemLanguage language);

  // Stores the override and asks every localised text to read its key again. The override
  // is honoured only under GameGate::isDebug.
  static void SwitchLanguage(LanguageType lan);

  // The stored override: the decimal number of a language type, or absent.
  static const std::optional<std::string>& language() { return mLanguage; }
  static void setLanguage(std::optional<std::string> value) { mLanguage = std::move(value); }

 private:
  static inline std::optional<std::string> mLanguage;
};
