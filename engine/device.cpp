/*
 * Holds the device facts in one process-wide state and converts between language codes, their
 * names and locale strings. A host can pass what LanguageFromLocale returns to setSystemLanguage,
 * after which systemLanguage reports it; nothing here reads the locale by itself. The state has no
 * lock, so calls from several threads need their own ordering.
 */
#include "engine/device.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Indexed by the numeric value of SystemLanguage, so the order must match the enum exactly:
// Afrikaans is 0 and Unknown, the last, is 42. A language added to the enum needs its name at the
// same position here.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
    "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian",
    "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian",
    "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

struct DeviceState {
  SystemLanguage language = SystemLanguage::ChineseSimplified;
  std::string model = "Desktop";
  std::string uid = "00000000-0000-0000-0000-000000000000";
};

DeviceState& S() {
  static DeviceState s;
  return s;
}

}  // namespace

SystemLanguage Device::systemLanguage() { return S().language; }
void Device::setSystemLanguage(SystemLanguage language) { S().language = language; }

std::string_view Device::LanguageName(SystemLanguage language) {
  // A negative code turns into a huge unsigned index, so the one comparison below rejects values
  // on both sides of the table.
  const auto index = static_cast<size_t>(language);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
  std::string lower;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold.
  for (char c : locale) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // Cuts at the first separator: "zh_CN.UTF-8" gives "zh". Without a separator find_first_of
  // returns npos and the whole string is kept, so "ja" stays "ja".
  const std::string lang = lower.substr(0, lower.find_first_of("_-.@"));
  if (lang == "zh") {
    // Region or script decides the variant, looked for in the whole lower-cased locale: "zh_TW"
    // and "zh-Hant" are Traditional, while "zh_CN" and a bare "zh" fall to Simplified. The general
    // Chinese code is never returned.
    const bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                             lower.find("mo") != std::string::npos || lower.find("hant") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},   {"eu", SystemLanguage::Basque},
      {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
      {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},   {"nl", SystemLanguage::Dutch},
      {"en", SystemLanguage::English},   {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
      {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},   {"de", SystemLanguage::German},
      {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},   {"hu", SystemLanguage::Hungarian},
      {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
      {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},   {"lv", SystemLanguage::Latvian},
      {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian},
      {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
      {"ru", SystemLanguage::Russian},   {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
      {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},  {"sv", SystemLanguage::Swedish},
      {"th", SystemLanguage::Thai},      {"tr", SystemLanguage::Turkish},  {"uk", SystemLanguage::Ukrainian},
      {"vi", SystemLanguage::Vietnamese}};
  // The language part must equal a code in full, so "en_US" matches "en" but "eng" matches nothing
  // and ends as Unknown, as does an empty locale.
  for (const auto& [code, language] : kCodes)
    if (lang == code) return language;
  return SystemLanguage::Unknown;
}

std::string Device::model() { return S().model; }
std::string Device::operatingSystem() { return "Linux (desktop)"; }
std::string Device::deviceUniqueIdentifier() { return S().uid; }

}  // namespace engine
