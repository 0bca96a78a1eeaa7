#pragma once
// Facts about the device the game runs on. The desktop and headless hosts set them.
#include <string>
#include <string_view>

namespace engine {

// The engine's system-language codes.
enum class SystemLanguage {
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
  Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};

class Device {
 public:
  static SystemLanguage systemLanguage();
  static void setSystemLanguage(SystemLanguage language);
  // "Chinese", "ChineseSimplified", "English"...; "Unknown" for a code outside the list.
  static std::string_view LanguageName(SystemLanguage language);
  // Code for a locale such as "zh_CN.UTF-8", "ja", "th_TH" (Unknown when not listed).
  static SystemLanguage LanguageFromLocale(std::string_view locale);

  static std::string model();
  static std::string operatingSystem();
  static std::string deviceUniqueIdentifier();
};

}  // namespace engine
