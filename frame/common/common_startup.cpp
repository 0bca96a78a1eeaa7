/*
 * Looks up localized strings in the strings table by the language of the current settings, and
 * recognises audit packages by their channel name. GetString finds the row, brings the language's
 * name to lower case and lets Column pick the text; English stands in for an unknown language or
 * an empty translation.
 */
#include <cctype>
#include <string_view>

#include "frame/common/common.h"
#include "frame/settings/setting_asset.h"
#include "platform/bridge/qz_native.h"
#include "tables/strings_template.h"

namespace {

// Expects the name in lower case already; "French" would fall through to English.
std::string_view Column(const StringsTemplate& row, const std::string& language) {
  if (language == "russian") return row.text_ru;
  if (language == "chinese") return row.text_zh;
  if (language == "french") return row.text_fr;
  if (language == "portuguese") return row.text_pt;
  if (language == "arabic") return row.text_ar;
  if (language == "japanese") return row.text_jp;
  if (language == "korean") return row.text_kr;
  if (language == "german") return row.text_de;
  if (language == "spanish") return row.text_es;
  if (language == "chinesetraditional") return row.text_cht;
  return row.text_en;
}

}  // namespace

void Common::Reset(const std::string&) {}

std::string Common::GetString(const std::string& key) {
  const StringsTemplate* row = StringsTemplate::Tem(key);
  // A missing key gives an empty string, not the key itself.
  if (!row) return "";
  std::string language(engine::Device::LanguageName(CurrentSettingAsset().Language));
  // tolower is undefined for negative char values, hence the step through unsigned char.
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view text = Column(*row, language);
  return std::string(text.empty() ? row->text_en : text);
}

bool Common::IsAuditPackage() {
  const std::string channel = QZNative::Instance().GetChannelName();
  return channel == "TELECOM" || channel == "AUDIT";
}
