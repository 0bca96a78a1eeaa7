/*
 * Checks how the language of the device, or a debug override, picks a text table, how a key is
 * read from that table, and how labels on screen follow a switch. A test writes the device
 * language into the shared settings object and reads back through Localization, mostly against
 * texts taken straight from the tables. Settings, override, debug flag and world outlive a single
 * test, so the fixture resets them around each one. The label tests build their objects from JSON,
 * which needs the component types registered first.
 */
#include "frame/localization/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/component_registry.h"
#include "engine/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "frame/gate/game_gate.h"
#include "frame/localization/localization_manager.h"
#include "frame/localization/localization_text.h"
#include "frame/localization/ui_font.h"
#include "frame/settings_asset/setting_reader.h"
#include "text/string_template_chinese.h"
#include "text/string_template_japanese.h"
#include "text/string_template_thai.h"
#include "text/string_template_traditional_chinese.h"
#include "text/string_template_vietnamese.h"

namespace {

using engine::SystemLanguage;
using LanguageType = Localization::LanguageType;

class LocalizationTest : public testing::Test {
 protected:
  // Clears what an earlier test may have left: unloading drops a settings object whose language
  // was overwritten, and nullopt removes the language override altogether, which is not the same
  // as setting an empty string.
  void SetUp() override {
    engine::Resources::SetRoot(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets");
    SettingReader::Unload();
    Localization::setLanguage(std::nullopt);
  }
  // The debug flag has to go back to false here, because SetUp does not touch it and a flag left
  // on would let an override decide the language in later tests.
  void TearDown() override {
    engine::World::Clear();
    GameGate::isDebug = false;
    Localization::setLanguage(std::nullopt);
    SettingReader::Unload();
  }
  // A plain write to the shared settings object. It tells no label about the change, so a label
  // already on screen needs SwitchLanguage before it shows the new language.
  static void Device(SystemLanguage language) { SettingReader::ScriptableObject()->Language = language; }
};

TEST_F(LocalizationTest, DeviceLanguagesReadTheirTables) {
  struct Case {
    SystemLanguage device;
    LanguageType type;
    std::string_view text;  // of key 100
  };
  // Expected texts are fetched by the number 100 while Get is given the string "100", so both
  // forms of the key must reach the same row. Korean and English stand for the languages that fall
  // back to Traditional Chinese.
  const Case cases[] = {
      {SystemLanguage::Chinese, LanguageType::Chinese, StringTemplateChinese::Tem(100)->chinese},
      {SystemLanguage::ChineseSimplified, LanguageType::Chinese, StringTemplateChinese::Tem(100)->chinese},
      {SystemLanguage::ChineseTraditional, LanguageType::TraditionalChinese,
       StringTemplateTraditionalChinese::Tem(100)->traditional_chinese},
      {SystemLanguage::Korean, LanguageType::TraditionalChinese,
       StringTemplateTraditionalChinese::Tem(100)->traditional_chinese},
      {SystemLanguage::English, LanguageType::TraditionalChinese,
       StringTemplateTraditionalChinese::Tem(100)->traditional_chinese},
      {SystemLanguage::Japanese, LanguageType::Japanese, StringTemplateJapanese::Tem(100)->Japanese},
      {SystemLanguage::Thai, LanguageType::Thai, StringTemplateThai::Tem(100)->thai},
      {SystemLanguage::Vietnamese, LanguageType::Vietnamese, StringTemplateVietnamese::Tem(100)->Vietnamese},
  };
  for (const Case& c : cases) {
    Device(c.device);
    EXPECT_EQ(Localization::GetCurrentLangageType(), c.type) << engine::Device::LanguageName(c.device);
    EXPECT_EQ(Localization::Get("100"), c.text) << engine::Device::LanguageName(c.device);
  }
  // If the two Chinese tables agreed on key 100, the loop above could not notice one being read in
  // place of the other.
  EXPECT_NE(StringTemplateChinese::Tem(100)->chinese, StringTemplateTraditionalChinese::Tem(100)->traditional_chinese);
}

// Every table holds texts of its own, so the text read tells the table: Simplified Chinese for
// the two Chinese codes, the Japanese, Thai and Vietnamese tables for their codes, and the
// Traditional Chinese table for every other language.
TEST_F(LocalizationTest, EveryDeviceLanguageCodeReachesItsOwnTableOrTraditionalChinese) {
  for (const char* key : {"5084", "6001", "9918"}) {
    const std::string_view simplified = StringTemplateChinese::Tem(key)->chinese;
    const std::string_view traditional = StringTemplateTraditionalChinese::Tem(key)->traditional_chinese;
    const std::string_view japanese = StringTemplateJapanese::Tem(key)->Japanese;
    const std::string_view thai = StringTemplateThai::Tem(key)->thai;
    const std::string_view vietnamese = StringTemplateVietnamese::Tem(key)->Vietnamese;
    // A set drops duplicates, so five entries mean five different texts. With only four, a match
    // below would no longer prove which table was read.
    const std::set<std::string_view> texts = {simplified, traditional, japanese, thai, vietnamese};
    ASSERT_EQ(texts.size(), 5u) << key << " reads alike in two tables";
    for (int code = 0; code <= static_cast<int>(SystemLanguage::Unknown); ++code) {
      // The codes are written as bare numbers on purpose of the check: they pin the enum's values
      // as well as the mapping, so renumbering a language fails here instead of moving the
      // expectation along with it.
      const std::string_view expected = code == 6 || code == 40 ? simplified
                                        : code == 22             ? japanese
                                        : code == 36             ? thai
                                        : code == 39             ? vietnamese
                                                                 : traditional;
      const auto device = static_cast<SystemLanguage>(code);
      Device(device);
      const std::string name(engine::Device::LanguageName(device));
      // A missing row or table comes back as a null pointer, so this must be asserted before the
      // dereference. Get is then held to the same text as the direct lookup.
      const std::string_view* found = Localization::FindText(Localization::GetCurrentLangageType(), key);
      ASSERT_NE(found, nullptr) << name << " " << key;
      EXPECT_EQ(*found, expected) << name << " " << key;
      EXPECT_EQ(Localization::Get(key), expected) << name << " " << key;
    }
  }
}

// Each language breaks a different short label over two lines, so the break tells the table.
TEST_F(LocalizationTest, TheLineBreakTellsTheTableRead) {
  struct Case {
    SystemLanguage device;
    const char* brokenKey;
    const char* unbrokenKey;
  };
  // Simplified and Traditional Chinese swap the two keys, which tells them apart. Japanese breaks
  // the same key as Simplified Chinese, so the break alone cannot separate those two; the exact
  // text compared after the loop does.
  const Case cases[] = {{SystemLanguage::ChineseSimplified, "5291", "5290"},
                        {SystemLanguage::ChineseTraditional, "5290", "5291"},
                        {SystemLanguage::Japanese, "5291", "5290"}};
  for (const Case& c : cases) {
    Device(c.device);
    const std::string name(engine::Device::LanguageName(c.device));
    EXPECT_EQ(Localization::Get(c.unbrokenKey).find('\n'), std::string::npos) << name;
    const std::string broken = Localization::Get(c.brokenKey);
    EXPECT_EQ(std::count(broken.begin(), broken.end(), '\n'), 1) << name;
  }
  Device(SystemLanguage::Japanese);
  EXPECT_EQ(Localization::Get("5291"), "取\nる");
}

// A Vietnamese device shows texts that no other table holds.
TEST_F(LocalizationTest, AVietnameseDeviceReadsTheVietnameseTexts) {
  Device(SystemLanguage::Vietnamese);
  EXPECT_EQ(Localization::Get("100"), "Tượng Di Lặc");
  EXPECT_EQ(Localization::Get("5291"), "đón") << "one line, where the Chinese label is written downwards";
  EXPECT_EQ(Localization::Get("8111"), "Không cần!");
  // Comparing with the four other tables rules out a fallback that happens to return a text: each
  // of these keys must read differently in every one of them.
  for (const char* key : {"100", "5084", "9918"}) {
    const std::string vietnamese = Localization::Get(key);
    EXPECT_NE(vietnamese, StringTemplateChinese::Tem(key)->chinese) << key;
    EXPECT_NE(vietnamese, StringTemplateTraditionalChinese::Tem(key)->traditional_chinese) << key;
    EXPECT_NE(vietnamese, StringTemplateJapanese::Tem(key)->Japanese) << key;
    EXPECT_NE(vietnamese, StringTemplateThai::Tem(key)->thai) << key;
  }
}

// Strings are compared byte for byte, so spelling, trailing spaces and line breaks must come out
// just as the table holds them. Keys 5071 and 5032 look alike on screen but store the vowel as two
// code points and as one; normalising the texts would break one of the two checks.
TEST_F(LocalizationTest, AThaiDeviceReadsTheThaiTexts) {
  Device(SystemLanguage::Thai);
  EXPECT_EQ(Localization::Get("5291"), "ไ\nป\nรั\nบ") << "read downwards, one cluster a line";
  EXPECT_EQ(Localization::Get("8201"), "จุดธูปอีกครั้ง");
  EXPECT_EQ(Localization::Get("7605"), "เรื่องเล็กน้อย ") << "keeps its closing space";
  EXPECT_EQ(Localization::Get("5071"), "\u0e2a\u0e4d\u0e32\u0e40\u0e23\u0e47\u0e08") << "SARA AM as nikhahit and sara aa";
  EXPECT_EQ(Localization::Get("5032"), "\u0e2a\u0e33\u0e40\u0e23\u0e47\u0e08") << "SARA AM as one letter";
  // Arguments 0 and 1 stand side by side in this sentence and argument 2 follows a literal word,
  // so a swapped or dropped argument changes the result.
  EXPECT_EQ(Localization::Format(Localization::Get("5021"), {"ก", "ข", "ค"}), "พระสงฆ์กขและคขอไปด้วย");
  EXPECT_EQ(Localization::Get("5018"), "请配置string-key");
}

// Types 1, 3, 4, 5 and 6 have tables; 0, 2 and 7 have none. FindText returns null both for a type
// without a table and for a key without a row, such as 1077, so a caller who must tell these apart
// has to ask HasTable.
TEST_F(LocalizationTest, OnlyTheFiveLanguageTypesHaveTables) {
  for (int type = 0; type <= 7; ++type) {
    const bool table = type == 1 || (type >= 3 && type <= 6);
    EXPECT_EQ(Localization::HasTable(static_cast<LanguageType>(type)), table) << type;
    EXPECT_EQ(Localization::FindText(static_cast<LanguageType>(type), "100") != nullptr, table) << type;
    EXPECT_EQ(Localization::FindText(static_cast<LanguageType>(type), "1077"), nullptr) << type;
  }
}

// Get has two different answers for failure. A missing row in an existing table gives the fixed
// notice text, while a language without a table gives the key itself. Key 100 coming back as "100"
// would therefore mean that some device code led to no table.
TEST_F(LocalizationTest, EveryDeviceLanguageHasATableAndMissingRowsSayTheyAreMissing) {
  for (int code = 0; code <= static_cast<int>(SystemLanguage::Unknown); ++code) {
    Device(static_cast<SystemLanguage>(code));
    EXPECT_NE(Localization::Get("100"), "100") << code;
    EXPECT_EQ(Localization::Get("1077"), "请配置string-key") << code;
  }
}

TEST_F(LocalizationTest, TheOverrideCountsOnlyUnderTheDebugFlag) {
  Device(SystemLanguage::Vietnamese);
  Localization::SwitchLanguage(LanguageType::Thai);
  // The override is kept as the type's number in text form, so Thai is stored as "5". It is stored
  // even while the debug flag is off; only its effect waits for the flag.
  EXPECT_EQ(Localization::language(), "5");
  EXPECT_EQ(Localization::GetCurrentLangageType(), LanguageType::Vietnamese);

  // Raising the flag is enough to make the override stored above count, with no second switch.
  GameGate::isDebug = true;
  EXPECT_EQ(Localization::GetCurrentLangageType(), LanguageType::Thai);
  Localization::setLanguage("2");  // English has no table: keys read as themselves
  EXPECT_EQ(Localization::Get("100"), "100");
  // Values that name no language leave the choice to the device: zero, an empty string, and "x4",
  // which is not read as 4 despite its digit.
  for (const char* ignored : {"0", "", "x4"}) {
    Localization::setLanguage(ignored);
    EXPECT_EQ(Localization::GetCurrentLangageType(), LanguageType::Vietnamese) << ignored;
  }
}

// The number in the braces picks the argument, not the order of appearance: "{1}/{0}" with 3 and
// 10 gives 10/3, and an index may be used twice.
TEST_F(LocalizationTest, PlaceholdersAreFilledByPosition) {
  Device(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Localization::Format(Localization::Get("5065"), {"钟楼"}), "需先解锁钟楼");
  EXPECT_EQ(Localization::Format("{1}/{0}", {"3", "10"}), "10/3");
  EXPECT_EQ(Localization::Format("{0}{0}", {"a"}), "aa");
  // Doubled braces become single literal ones. An index without an argument, a name that is no
  // number and a brace left open are copied through unchanged instead of failing.
  EXPECT_EQ(Localization::Format("{{0}} {2} {x} {", {"a"}), "{0} {2} {x} {");
}

class LocalizationTextTest : public LocalizationTest {
 protected:
  // Builds an object whose only component is described by params. Gives null when the object or
  // the component could not be made, so callers assert the result before using it.
  LocalizationText* Make(const nlohmann::json& params) {
    engine::GameObject* object = engine::World::Instantiate({{"name", "Label"}, {"components", {params}}});
    return object ? object->GetComponent<LocalizationText>() : nullptr;
  }
  // The base SetUp has to be called by hand, since overriding replaces it. Registration must come
  // before Make, because the JSON names its components only by type string.
  void SetUp() override {
    LocalizationTest::SetUp();
    engine::ComponentRegistry::Register<LocalizationText>("LocalizationText");
    engine::ComponentRegistry::Register<UIFont>("UIFont");
  }
};

TEST_F(LocalizationTextTest, ShowsTheLookupOfItsKeyAndFollowsASwitch) {
  Device(SystemLanguage::ChineseSimplified);
  // A slot name written differently in the two languages, so the switch shows a new text.
  LocalizationText* label = Make({{"type", "LocalizationText"}, {"keyString", "140"}});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), StringTemplateChinese::Tem(140)->chinese);
  // A text written from outside does not stick while localisation is on: the label still shows the
  // lookup of its key.
  label->setText("written");
  EXPECT_EQ(label->text(), StringTemplateChinese::Tem(140)->chinese);

  Device(SystemLanguage::Japanese);
  const unsigned before = label->revision();
  // The debug flag is off, so the override passed here has no say; the new text comes from the
  // device language set above. What the call contributes is the notice that makes the label look
  // its key up again and raise its revision.
  Localization::SwitchLanguage(LanguageType::Japanese);
  EXPECT_GT(label->revision(), before);
  EXPECT_EQ(label->text(), StringTemplateJapanese::Tem(140)->Japanese);
}

// With isOpenLocalize off the key is ignored even though row 100 exists, and a language switch
// leaves the written text alone.
TEST_F(LocalizationTextTest, PlainTextIgnoresLookupAndSwitch) {
  LocalizationText* label =
      Make({{"type", "LocalizationText"}, {"keyString", "100"}, {"isOpenLocalize", false}, {"text", "plain"}});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "plain");
  Localization::SwitchLanguage(LanguageType::Chinese);
  EXPECT_EQ(label->text(), "plain");
}

TEST_F(LocalizationTextTest, OnlyEnabledTextsListenForTheSwitch) {
  // The event is static and may already have listeners, so the counts are compared with this
  // starting value and not with zero.
  const int before = LocalizationManager::OnLocalize.listenerCount();
  LocalizationText* label = Make({{"type", "LocalizationText"}, {"keyString", "100"}});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(LocalizationManager::OnLocalize.listenerCount(), before + 1);
  label->IsOpenLocalize = false;  // a change of mind after enabling still unhooks the element
  label->gameObject().SetActive(false);
  EXPECT_EQ(LocalizationManager::OnLocalize.listenerCount(), before);
}

// customFont holds the name of a child object, not of a font. The label finds the child called
// "Font" and takes over the useFont of its UIFont component.
TEST_F(LocalizationTextTest, CustomFontReplacesTheFont) {
  engine::GameObject* object = engine::World::Instantiate(
      {{"name", "Label"},
       {"components", {{{"type", "LocalizationText"}, {"keyString", "100"}, {"customFont", "Font"}}}},
       {"children", {{{"name", "Font"}, {"components", {{{"type", "UIFont"}, {"useFont", "NotoSansThai"}}}}}}}});
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<LocalizationText>()->font(), "NotoSansThai");
}

// InitValue overwrites colour, size and layer of an existing label. The grey is 50 of 255 in each
// channel, about 0.196, fully opaque.
TEST_F(LocalizationTextTest, InitValueMakesAGreyLabelOnTheInterfaceLayer) {
  LocalizationText* label = Make({{"type", "LocalizationText"}, {"keyString", "100"}});
  ASSERT_NE(label, nullptr);
  LocalizationManager::InitValue(*label);
  EXPECT_EQ(label->color(), (engine::Color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1}));
  EXPECT_EQ(label->rectTransform().sizeDelta(), (engine::Vector2{160, 100}));
  EXPECT_EQ(label->gameObject().layer(), engine::World::NameToLayer("UI"));
}

}  // namespace
