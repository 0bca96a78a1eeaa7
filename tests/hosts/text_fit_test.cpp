// Every text of every interface template, in all five languages, with the longest texts
// the game puts there, set as the window sets it in the real fonts: nothing past its
// rectangle or its plate, no line broken inside a word, no character alone on a line, no
// character without a glyph, no letters over a sibling text's or a picture's beside them. Which rows the code writes into a text that its template
// does not name is in fixtures/text_fit/sources.json.
#include <SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/register_engine_types.h"
#include "engine/resources.h"
#include "engine/ui/font_metrics.h"
#include "engine/world.h"
#include "hosts/desktop/font_set.h"
#include "hosts/desktop/ttf_font_metrics.h"
#include "hosts/desktop/type_floors.h"
#include "tests/hosts/text_fit/fit_check.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(HOSTS_FIXTURES) / "text_fit";

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

std::vector<fs::path> TemplatesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class TextFit : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0);
    engine::RegisterEngineTypes();
    fonts_ = std::make_unique<temple::desktop::FontSet>();
    measure_ = std::make_unique<temple::desktop::TextMeasure>(*fonts_);
    engine::Resources::SetRoot(TEMPLE_ASSETS_DIR);
    floors_ = temple::desktop::LoadTypeFloors();
  }
  static void TearDownTestSuite() {
    measure_.reset();
    fonts_.reset();
    TTF_Quit();
  }
  void SetUp() override {
    ASSERT_TRUE(fonts_->HasAny()) << "no fonts (scripts/setup installs them)";
    engine::FontMetrics::Install(std::make_shared<temple::desktop::TtfFontMetrics>(*measure_));
  }
  void TearDown() override {
    engine::FontMetrics::Install(nullptr);
    engine::World::Clear();
  }

  // Every fault of the templates in the languages given (all five unless told), and the
  // texts nothing fills.
  static std::vector<std::string> Faults(const std::vector<fs::path>& templates, const nlohmann::json& sources,
                                         std::vector<std::string>& unfilled,
                                         const std::vector<text_fit::Language>& languages = text_fit::kLanguages) {
    std::vector<std::string> faults;
    for (const fs::path& file : templates) {
      const std::string name = file.stem().string();
      const nlohmann::json own = sources.value(name, nlohmann::json::object());
      for (const text_fit::Language& language : languages) {
        engine::Device::setSystemLanguage(language.system);
        std::vector<std::string> empty;
        const std::vector<text_fit::PlacedText> placed = text_fit::PlaceTexts(ReadJson(file), own, language, empty);
        for (const text_fit::PlacedText& text : placed)
          for (std::string& fault : text_fit::FaultsOf(name, text, language, *measure_, floors_))
            faults.push_back(std::move(fault));
        for (std::string& fault : text_fit::OverlapsOf(name, placed, language, *measure_, floors_))
          faults.push_back(std::move(fault));
        if (language.system == engine::SystemLanguage::ChineseSimplified)
          for (const std::string& path : empty) unfilled.push_back(name + " " + path);
      }
    }
    return faults;
  }

  static inline std::unique_ptr<temple::desktop::FontSet> fonts_;
  static inline std::unique_ptr<temple::desktop::TextMeasure> measure_;
  static inline temple::desktop::TypeFloors floors_;
};

TEST_F(TextFit, TheStyleKitSetsASmallestSizeForEveryScript) {
  EXPECT_GT(floors_.han, 0);
  EXPECT_GT(floors_.thai, 0);
  EXPECT_GT(floors_.latin, 0);
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// One case a language, so that the five run side by side.
class EveryTemplate : public TextFit, public testing::WithParamInterface<text_fit::Language> {};

TEST_P(EveryTemplate, EveryTextOfEveryInterfaceTemplateFits) {
  std::vector<fs::path> templates;
  for (const char* folder : {"UI/Prefab", "UI/Prefabs"})
    for (fs::path& file : TemplatesIn(fs::path(TEMPLE_ASSETS_DIR) / folder)) templates.push_back(std::move(file));
  std::vector<std::string> unfilled;
  const std::vector<std::string> faults = Faults(templates, ReadJson(kFixtures / "sources.json"), unfilled, {GetParam()});
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Listed(faults);
  // Texts only a code path fills and the table does not name yet go unchecked: listed.
  for (const std::string& text : unfilled) std::cout << "unchecked: " << text << "\n";
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, EveryTemplate, testing::ValuesIn(text_fit::kLanguages),
                         [](const testing::TestParamInfo<text_fit::Language>& language) {
                           std::string name = language.param.code;
                           std::erase(name, '-');
                           return name;
                         });

// Labels made too long for their element, one fault of each kind.
TEST_F(TextFit, ALabelMadeTooLongFailsNamingTemplatePathLanguageAndKey) {
  std::vector<std::string> unfilled;
  const std::vector<std::string> faults =
      Faults(TemplatesIn(kFixtures / "UI/Prefab"), ReadJson(kFixtures / "sources.json"), unfilled);
  using testing::HasSubstr;
  const auto has = [&](const std::string& what) { return testing::Contains(HasSubstr(what)); };
  EXPECT_THAT(faults, has("TooLongLabels Pill/Text [zh-Hans] 5131 \"未解锁\": wider than its rect"));
  EXPECT_THAT(faults, has("TooLongLabels Pill/Text [th] 5131"));
  EXPECT_THAT(faults, has("TooLongLabels Plate/Text [vi] =Tìm lại tăng nhân đã rời chùa"));
  EXPECT_THAT(faults, has("runs out of its plate Plate"));
  EXPECT_THAT(faults, has("TooLongLabels Caption [ja] =Thườngxuyênkhôngnghỉngơi"));
  EXPECT_THAT(faults, has("breaks inside a word"));
  EXPECT_THAT(faults, has("TooLongLabels Seal [th] =\xEE\x80\x80 \"\xEE\x80\x80\": U+E000 has no glyph"));
  EXPECT_THAT(faults, has("TooLongLabels Unknown [vi] 999999 \"(no row)\": no text for the key"));
  EXPECT_THAT(faults, has("TooLongLabels Stats/Name [vi] =Sức Hút: 99999 \"Sức Hút: 99999\": runs into Stats/Value"));
  EXPECT_THAT(faults, has("TooLongLabels Attribute/Label [vi] =Thể Lực \"Thể Lực\": runs over Attribute/Icon"));
  EXPECT_THAT(faults, has("TooLongLabels Button/Text [vi] =Nhiệm vụ ngày \"Nhiệm vụ ngày\": runs over Button/Red"))
      << "a red dot the template hides is checked when listed as shown with its button";
  for (const std::string& fault : faults)
    EXPECT_THAT(fault, testing::Not(testing::AnyOf(HasSubstr("Stats/Name [vi] =Sức Hút: 99999 \"Sức Hút: 99999\": wider"),
                                                   HasSubstr("Attribute/Label [vi] =Thể Lực \"Thể Lực\": wider"))))
        << "each fits its own rect: only the overlap is wrong";
  EXPECT_THAT(unfilled, testing::IsEmpty());
}

}  // namespace
