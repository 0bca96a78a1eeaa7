// The line the player reads when progress cannot be saved: one for every language of the
// game and every cause, the other languages reading the Traditional Chinese one.
#include "frame/save/save_failure_notice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Fault = engine::Prefs::Fault;
using Language = Localization::LanguageType;

TEST(SaveFailureNotice, EachLanguageNamesEachCauseInItsOwnWords) {
  const Language languages[] = {Language::Chinese, Language::TraditionalChinese, Language::Japanese, Language::Thai,
                                Language::Vietnamese};
  const Fault faults[] = {Fault::Full, Fault::ReadOnly, Fault::Refused, Fault::None};
  std::set<std::string> seen;
  for (const Language language : languages)
    for (const Fault fault : faults) seen.insert(SaveFailureNotice(language, fault));
  EXPECT_EQ(seen.size(), std::size(languages) * std::size(faults));

  EXPECT_EQ(SaveFailureNotice(Language::Chinese, Fault::Full), "进度无法保存：存储空间已满");
  EXPECT_EQ(SaveFailureNotice(Language::Vietnamese, Fault::ReadOnly), "Không thể lưu tiến trình: bộ nhớ chỉ cho phép đọc");
  for (const Language other : {Language::English, Language::None})
    EXPECT_EQ(SaveFailureNotice(other, Fault::Refused), SaveFailureNotice(Language::TraditionalChinese, Fault::Refused));
}

}  // namespace
