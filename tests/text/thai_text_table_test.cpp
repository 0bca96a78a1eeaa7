// The Thai text table: every rule over the compiled rows, a case table of wrong rows that each
// rule must catch, the texts the design fixes, and the filled-in texts that players see.

#include <iostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/text/text_rules.h"
#include "tests/text/text_samples.h"
#include "tests/text/thai_text_rules.h"

namespace {

using ::testing::IsEmpty;
using namespace std::string_literals;

// The table is built on the first call and kept for the whole run, so the tests share one copy and
// the returned reference stays valid between them.
const TableTexts& ShippedThai() {
  static const TableTexts texts = TableTexts::Of<Thai>();
  return texts;
}

// Built once like the table, so the check of the shipped rows and the check of the wrong rows run
// the very same rules.
const std::vector<TextRule>& ThaiRules() {
  static const std::vector<TextRule> rules = ThaiTextRules();
  return rules;
}

// Returns a copy, so a case may cut or extend the text without touching the shared table.
std::string ThaiText(int key) { return ShippedThai()[key]; }

// This is one half of a pair: here the rules must find nothing in the shipped rows, and the wrong
// rows further down show that the rules can find something.
TEST(ThaiTextRulesTest, TheShippedRowsKeepEveryRule) { EXPECT_THAT(BrokenRules(ThaiRules(), ShippedThai()), IsEmpty()); }

// Wrong rows, each with the rule it breaks; every rule has at least one.
const std::vector<WrongRows>& ThaiWrongRowCases() {
  // Each entry names a rule by its exact title, then gives the keys and wrong texts. A title comes
  // back once for each way to break it: 5021 lacks the {2} that its third name needs, while 5001
  // gains a {0}. An entry may carry two rows, as 9514 and 9515 do, when the fault only shows
  // across both. Several entries put the shipped text of one key under another, so they follow
  // later changes of wording by themselves.
  static const std::vector<WrongRows> cases = [] {
    // The full stop is one byte, so pop_back removes just that. If 6074 ended in a Thai letter,
    // which takes three bytes in UTF-8, this would leave broken text instead of a missing stop.
    std::string floor = ThaiText(6074);
    floor.pop_back();  // without its full stop
    // Held as a std::string so that it can be joined with + between the literals of the 8167 case,
    // which quotes the title and differs by its comma.
    const std::string title = TEMPLE_GAME_TITLE_THAI;
    return std::vector<WrongRows>{
        {"placeholders", {{5021, "พระสงฆ์{0}{1}ขอไปด้วย"}}},
        {"placeholders", {{5001, "แปลงผัก{0}"}}},
        {"visitor lines hold no colon", {{7301, "ขอให้สอบได้: ที่หนึ่ง!"}}},
        {"attribute labels end in a colon", {{7204, "พลัง"}}},
        {"attribute labels end in a colon", {{7207, "พิเศษ:"}}},
        {"effect labels end where the value joins", {{5034, "ได้รับรายได้ห้องพัก:"}}},
        {"effect labels end where the value joins", {{5035, "สร้างรายได้เพิ่มทุกๆ 30 วินาที"}}},
        {"begging descriptions state the spot's charm target", {{8101, "หมู่บ้านยากจน ต้องใช้ค่าเสน่ห์มากกว่า 25"}}},
        {"quick-task requests state the task's target", {{8503, "ลองไปบอกชาวบ้านแถวนี้ให้มาวัดดีไหม? เริ่มจาก 4 คนก่อน"}}},
        {"gift uses name the attribute and amount they raise", {{6807, "เพิ่มพลังให้กับตัวละครที่ระบุ 1 แต้ม"}}},
        {"gift uses name the attribute and amount they raise", {{6808, "เพิ่มพลังให้กับตัวละครที่ระบุ 3 แต้ม"}}},
        {"the visitor rush states its length and visitor count", {{5041, "คาดว่าจะมีผู้แสวงบุญมา: 50 คน"}}},
        {"story visitors hand over the gift they name", {{9514, "วันนี้ข้าไปทำไร่มา"}, {9515, "ให้วัดเอาไปใช้เถอะ"}}},
        {"story visitors hand over the gift they name", {{9502, "แท่งเงินนี้ท่านรับไปใช้ก่อนเถอะ"}}},
        {"the rating request holds no comma", {{8167, "ถ้าคุณชอบ '" + title + "', ช่วยให้คะแนนดีๆ นะ!"}}},
        {"Thai script and the listed signs", {{100, std::string(StringTemplateTraditionalChinese::Tem(100)->traditional_chinese)}}},
        {"Thai script and the listed signs", {{5001, "แปลงผัก (vegetables)"}}},
        {"Thai script and the listed signs", {{9500, "“ท่านเจ้าอาวาส”"}}},
        {"Thai script and the listed signs", {{9501, "แต่ตราบใดที่มีท่านอยู่ 'วัด' ต้องดีขึ้นแน่"}}},
        {"Thai digits only in the numbered slots", {{680, "โต๊ะและเก้าอี้ 1"}}},
        {"Thai digits only in the numbered slots", {{690, "โต๊ะและเก้าอี้ ๑"}}},
        {"Thai digits only in the numbered slots", {{5020, "พระที่ว่างในวัดมีไม่ถึง ๓ รูป"}}},
        {"spaces", {{6005, ThaiText(6005) + " "}}},
        {"spaces", {{5001, " แปลงผัก"}}},
        {"spaces", {{7605, "เรื่องเล็กน้อย"}}},
        {"spaces", {{5011, "สาธุ  ทิ้งของเสียเปล่าไม่ดีเลยนะ"}}},
        {"line breaks", {{5291, "ไป\nรับ"}}},
        {"line breaks", {{5290, "ลูก\nจ้าง"}}},
        {"nikhahit only in SARA AM", {{5071, "ส\u0E4Dเร็จ"}}},
        {"tone marks", {{9523, "ไม้พวกนี้ท่านรับไว้ก่\u0E48\u0E48อนเถอะ"}}},
        {"tone marks", {{8905, "มาแล้ว มาแล้ว ท\u0E48\u0E35นี่!"}}},
        {"brackets", {{6852, "ไปที่ 【ศาสพัก】เพื่อบิณฑบาต"}}},
        {"brackets", {{6860, "ไปที่ 【ลานป่า】เพื่อบิณฑบาต"}}},
        {"brackets", {{6845, "ไปที่【หมู่บ้าน】เพื่อบิณฑบาต"}}},
        {"brackets", {{9735, "ทุกครั้งที่ไปบิณฑบาตที่【 คฤหาสน์】"}}},
        {"brackets", {{9778, "ท่านดูสิ【" + ThaiText(4108) + "】นี่ของดีจริงๆ"}}},
        {"brackets", {{6801, "เสบียงสำหรับ【บิณฑบาต】"}}},
        {"brackets", {{6845, "ไปบิณฑบาตที่หมู่บ้าน"}}},
        {"lengths", {{5001, ThaiText(5259) + "ยาวกว่า"}}},
        {"lengths", {{6001, "ปั้นจากดิน"}}},
        {"lengths", {{8201, "จุดธูป อีกครั้ง"}}},
        {"lengths", {{9500, "ท่านเจ้าอาวาส ตอนนี้วัดเราลำบากอยู่สักหน่อย แต่ตราบใดที่มีท่านอยู่ วัดต้องดีขึ้นแน่"}}},
        {"full stops", {{5007, "ยืนยัน."}}},
        {"full stops", {{6074, floor}}},
        {"full stops", {{6412, ThaiText(6074)}}},
        {"stated equalities", {{7008, "ปู๋เอ้อน้อย"}}},
        {"stated equalities", {{5151, ThaiText(5071)}}},
        {"stated equalities", {{8450, ThaiText(8203)}}},
        {"stated equalities", {{8283, ThaiText(8213)}}},
        {"stated equalities", {{6401, "แข็งแรง ไม่แตกง่าย"}}},
        // Brass for the copper candlestick, pottery left out, and gold or earth that neither the
        // catalogue nor the level's name gives.
        {"descriptions say the material of their catalogue row", {{6047, "ทองเหลืองหนัก ตั้งได้มั่นคง"}}},
        {"descriptions say the material of their catalogue row", {{6013, "ซ่อมแซมปิดทองจนดูประณีตขึ้นมาก"}}},
        {"descriptions say the material of their catalogue row", {{6178, "เครื่องไม้ ใช้แก้ขัดไปก่อน"}}},
        {"descriptions say the material of their catalogue row", {{6073, "พื้นดินเต็มแผ่น เดินเท้าเปล่าได้ปลอดภัย"}}},
        {"settings", {{8167, "ถ้าคุณชอบเกมนี้ ช่วยให้คะแนนดีๆ กับเราด้วยนะ!"}}},
        {"settings", {{5269, "อีเมลฝ่ายบริการลูกค้า: someone@example.org"}}},
    };
  }();
  return cases;
}

// Guards against a rule that passes everything. A change to a rule's title or to what it accepts
// has to be matched in the case table.
TEST(ThaiTextRulesTest, EachRuleCatchesItsWrongRows) {
  EXPECT_THAT(UncaughtWrongRows(ThaiRules(), ShippedThai(), ThaiWrongRowCases()), IsEmpty());
}

TEST(ThaiTextTableTest, TextsTheDesignFixesStandAsFixed) {
  // The call below receives this count and the print after it reads it, so the check must come
  // before the output line.
  int whole = 0;
  EXPECT_THAT(UnkeptQuotedTexts<Thai>(ShippedThai(), whole), IsEmpty());
  // The texts fixed in part are the rest of the quoted ones after the whole ones are taken off.
  // The line only informs; neither number is asserted.
  std::cout << whole << " Thai texts fixed whole, " << QuotedThai::Dic().size() - whole << " in part\n";
}

// Values go in as they stand, with no space or mark added, so each expected text shows what the
// row itself must supply. In 5081 the value is the label of 7205, colon included, which is why a
// colon stands in the middle of that sentence. In 5033 the three names are a single value with its
// commas already inside.
TEST(ThaiTextTableTest, FilledInTextsReadInThaiOrder) {
  const std::string charm = ThaiText(7205), scholar = ThaiText(7051);
  const struct {
    int key;
    std::vector<std::string> values;
    const char* shows;
  } cases[] = {
      // The first two names run together; the third follows "and".
      {5021, {"ก", "ข", "ค"}, "พระสงฆ์กขและคขอไปด้วย"},
      {5033, {"ปู๋เอ้อ,ปู๋เล่ย,ปู๋เส่อ"}, "ปู๋เอ้อ,ปู๋เล่ย,ปู๋เส่อกลับไปพักผ่อน"},
      {5081, {charm, "3"}, "คุณสมบัติเสน่ห์:เพิ่มขึ้น3แต้ม"},
      {6828, {"24", "20"}, "ค่าเสน่ห์ที่ต้องการ: 24 /20"},
      {8117, {"300"}, "ต้อนรับแขก300ครั้ง"},
      {8151, {"10000000"}, "วัดมีรายได้สะสม10000000"},
      {8154, {"10"}, "ได้รับพระภิกษุสงฆ์ 10"},
      {8166, {scholar}, "ได้รับมอบหมายจากปัญญาชน"},
  };
  // The key is printed with a failure, and the loop goes on, so one run shows each row that reads
  // wrongly.
  for (const auto& c : cases) EXPECT_EQ(FormatText(ThaiText(c.key), c.values), c.shows) << c.key;
  // Only the ending is held, so the wording before " +10" may change freely.
  EXPECT_TRUE(FormatText(ThaiText(6819), {"10"}).ends_with(" +10"));
  // What the code joins straight to a label.
  EXPECT_EQ(ThaiText(7205) + "12", "เสน่ห์:12");
  // The " +" belongs to the label, not to the joining code: 5034 followed by "8" must give ": +8".
  // That is why the same label cut off after its colon is among the wrong rows above.
  EXPECT_EQ(ThaiText(5034) + "8", "ได้รับรายได้ห้องพัก: +8");
}

TEST(ThaiTextTableTest, PrintsHowManyTextsItHolds) {
  std::cout << "Thai: " << DistinctTextsLine(ShippedThai()) << "\n";
  // The count is exact, so adding or removing a row fails here until the number is changed with
  // it.
  EXPECT_EQ(ShippedThai().rows().size(), 2860u);
}

}  // namespace
