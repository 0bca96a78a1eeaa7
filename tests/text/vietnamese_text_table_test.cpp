// The Vietnamese text table: every rule over the compiled rows, a case table of wrong rows
// that each rule must catch, the texts the design fixes, and the lookups and filled-in
// texts that players see.

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/text/text_rules.h"
#include "tests/text/text_samples.h"
#include "tests/text/vietnamese_text_rules.h"
#include "text/string_template_japanese.h"
#include "text/string_template_thai.h"

namespace {

using ::testing::IsEmpty;

// Turns a table into number-to-text rows through a pointer to the member that holds the language,
// so one function serves tables whose text members have different names, here the Japanese and the
// Thai one. Every key must begin with a number, since std::stoi throws on one that does not.
template <class Table, class Field>
TableTexts TextsOf(Field field) {
  std::map<int, std::string> rows;
  // emplace keeps the first row when two keys give the same number, so a later duplicate is
  // dropped without a sign. The key and the text are copied into strings that the map owns.
  for (const Table* row : Table::Dic()) rows.emplace(std::stoi(std::string(row->key)), std::string(row->*field));
  return TableTexts(std::move(rows));
}

// Built on the first call and then shared by the tests, so the table is read once. The reference
// is const, so a test that wants a changed row asks With for a changed table and the shipped rows
// stay as they are for the next test.
const TableTexts& ShippedVietnamese() {
  static const TableTexts texts = TableTexts::Of<Vietnamese>();
  return texts;
}

// The order of the four tables carries meaning that the compiler cannot check, because all are
// TableTexts: with another table in first place the code would still build, but the rules that
// read the Chinese row would compare against the wrong language. The vector is static, so pointers
// into it stay valid for the whole run.
const std::vector<TextRule>& VietnameseRules() {
  static const std::vector<TextRule> rules = VietnameseTextRules({
      TableTexts::Of<SimplifiedChinese>(),
      TableTexts::Of<TraditionalChinese>(),
      TextsOf<StringTemplateJapanese>(&StringTemplateJapanese::Japanese),
      TextsOf<StringTemplateThai>(&StringTemplateThai::thai),
  });
  return rules;
}

// Returns a copy, so callers can append to it or alter it. The case table below uses it to make a
// wrong row out of a right one, as with row 6005 and its added trailing space.
std::string VietnameseText(int key) { return ShippedVietnamese()[key]; }

// This is the baseline for the wrong-row cases: when the shipped rows already break a rule, fix
// that first, because those cases are judged against the same rows.
TEST(VietnameseTextRulesTest, TheShippedRowsKeepEveryRule) { EXPECT_THAT(BrokenRules(VietnameseRules(), ShippedVietnamese()), IsEmpty()); }

// Wrong rows, each with the rule it breaks; every rule has at least one.
const std::vector<WrongRows>& VietnameseWrongRowCases() {
  // Each case gives a rule's name, spelled exactly as the rule states it, and the keys with their
  // wrong texts. A case may change several rows at once, as 9514 and 9515 do, and the rest of the
  // table still counts. Some rules judge a character by its row: "！" is wrong in 9500 and "…" in
  // 9512, yet RowsTheLookupShows expects 9641 and 9622 to end with them. Close rules need separate
  // cases too: 5021 with {1}, {0}, {2} has all its placeholders in the wrong order, while 5021
  // without {2} has lost one.
  static const std::vector<WrongRows> cases = {
      {"letters are precomposed", {{100, "Tu\u031Bo\u031B\u0323ng Di La\u0323\u0306c"}}},
      {"characters stay in the repertoire", {{100, std::string(StringTemplateTraditionalChinese::Tem(100)->traditional_chinese)}}},
      {"characters stay in the repertoire", {{5001, "Ruộng (rau)"}}},
      {"characters stay in the repertoire", {{5052, "Gọi \"{0}\" dậy ngay để làm việc."}}},
      {"characters stay in the repertoire", {{7314, "Đi dâng hương nào~"}}},
      {"characters stay in the repertoire", {{9500, "Trụ trì, chùa hiện giờ có phần khó khăn！"}}},
      {"characters stay in the repertoire", {{9512, "Ta chẳng hiểu gì cả…"}}},
      {"spaces are single and inside the text", {{6005, VietnameseText(6005) + " "}}},
      {"spaces are single and inside the text", {{5291, "đ\nón"}}},
      {"spaces are single and inside the text", {{5014, "{0} về  nghỉ ngơi rồi."}}},
      {"placeholders stand in ascending order", {{5021, "Tăng nhân {1}, {0} và {2} chủ động xin đi."}}},
      {"bracketed names are the rows they name", {{6850, "Đến [Trạm Dich] hóa duyên để nhận."}}},
      {"bracketed names are the rows they name", {{6845, "Đến[Thôn Làng] hóa duyên để nhận."}}},
      {"bracketed names are the rows they name", {{8911, "Chọn [ Nệm Trái]"}}},
      {"bracketed names are the rows they name", {{5193, "Cần mua [Giường 10] trong Trai Phòng."}}},
      {"bracketed names are the rows they name", {{6855, "Đào ở [Ruộng] của chùa để nhận."}}},
      {"bracketed names are the rows they name", {{8003, "Trang Trại"}}},  // 6846 still names the manor
      {"names capitalise every syllable", {{101, "Di lặc Đất"}}},
      {"descriptions are one sentence in sentence case", {{6001, "Tượng Di Lặc Đắp bằng đất, tuy thô sơ nhưng chi tiết sống động."}}},
      {"descriptions are one sentence in sentence case", {{6002, "Tượng Di Lặc tạc đá, nụ cười hiền hậu, rạng rỡ."}}},
      {"descriptions are one sentence in sentence case", {{6049, "Chân nến bằng bạc, sáng chói mắt!"}}},
      {"game terms keep their capitals", {{5067, "Không đủ hương hỏa"}}},
      {"game terms keep their capitals", {{8511, "Có bàn rồi, thêm ghế cho phòng nghỉ 1."}}},
      {"final marks follow the Chinese", {{6046, "Loại chân nến thường thấy"}}},
      {"final marks follow the Chinese", {{5041, "Số khách dự kiến: 60 người!"}}},
      {"final marks follow the Chinese", {{9003, "Mở Phòng Nghỉ 2: Phòng đơn trong chùa để khách nghỉ qua đêm"}}},
      {"final marks follow the Chinese", {{8518, "Cuốc được đất rồi, mau đi lấy về."}}},
      {"final marks follow the Chinese", {{8201, "Kế thừa hương hỏa."}}},
      {"lengths keep to their block", {{9500, "Ừm."}}},
      {"lengths keep to their block", {{5259, "Cảnh báo: mọi tăng nhân sẽ về Trai Phòng."}}},
      {"lengths keep to their block", {{9102, "Trẫm rất yên lòng."}}},
      {"beds, guest lodgings and field levels are those of the task", {{8529, "Lại có người mới đến, kê thêm giường 5 trong Trai Phòng."}}},
      {"beds, guest lodgings and field levels are those of the task", {{8511, "Có bàn rồi, thêm ghế cho Phòng Nghỉ 2."}}},
      {"beds, guest lodgings and field levels are those of the task", {{8538, "Chùa ngày càng nhiều người, nâng cấp 1 mảnh Ruộng lên Lv3!"}}},
      {"texts told apart stay apart", {{7008, "Bất Nhị"}}},
      {"texts told apart stay apart", {{4232, "Khoai Chín I"}}},
      {"texts told apart stay apart", {{6211, "Hoa khá hiếm."}}},
      // Descriptions worded to another table's meaning of the level: cast bronze for the gilded
      // statue, carved wood for the painted one, brass for the copper candlestick.
      {"descriptions say the material and form of their catalogue row", {{6004, "Tượng Di Lặc đúc đồng sáng lấp lánh."}}},
      {"descriptions say the material and form of their catalogue row", {{6003, "Tạc từ nguyên khối gỗ, đường nét tinh tế có hồn."}}},
      {"descriptions say the material and form of their catalogue row", {{6047, "Chân nến bằng đồng thau, vững chãi bề thế."}}},
      {"descriptions say the material and form of their catalogue row", {{6178, "Pháp khí gỗ đơn giản, tạm đủ dùng."}}},
      // A level the catalogue gives no material may say its name's, and no other.
      {"descriptions say the material and form of their catalogue row", {{6360, "Hòm báu bằng đồng, kết cấu chắc chắn."}}},
      {"descriptions say the material and form of their catalogue row", {{6265, "Nền gỗ lồi lõm, đã đến lúc san phẳng."}}},
      // A form the catalogue names, left out.
      {"descriptions say the material and form of their catalogue row", {{6054, "Ánh đèn dịu mà sáng, rực rỡ cả phòng."}}},
      {"descriptions say the material and form of their catalogue row", {{6256, "Giá rau đơn sơ, để ít rau xanh là vừa."}}},
      {"equipment descriptions of one meaning share a text", {{6016, "Hàng rào gỗ mục, lung lay sắp đổ."}}},
      {"equipment descriptions of one meaning share a text", {{6111, VietnameseText(6308)}}},
      {"equipment descriptions of one meaning share a text", {{6371, "Vữa tường bong tróc, trông rất tiêu điều."}}},
      {"equipment descriptions of one meaning share a text", {{6009, "Thiên Vương dát vàng, ngôi chùa bắt đầu ra dáng."}}},
      {"no text is left in another language", {{100, std::string(StringTemplateChinese::Tem(100)->chinese)}}},
      {"placeholders", {{5009, "Dùng {0} {0} nâng cấp Ruộng?"}}},
      {"placeholders", {{5021, "Tăng nhân {0}, {1} chủ động xin đi."}}},
      {"placeholders", {{6001, "Tượng Di Lặc {0} bằng đất."}}},
      {"visitor lines hold no colon", {{7301, "Cầu: công danh!"}}},
      {"attribute labels end in a colon", {{7204, "Thể Lực"}}},
      {"attribute labels end in a colon", {{7207, "Tố chất:"}}},
      {"effect labels end where the value joins", {{5034, "Thu nhập phòng"}}},
      {"effect labels end where the value joins", {{5035, "Thu ích thêm/30s"}}},
      {"begging descriptions state the spot's charm target", {{8101, "Làng quê nghèo khó. Yêu cầu Sức Hút của đội đạt 25 trở lên."}}},
      {"quick-task requests state the task's target", {{8503, "Thử mời 4 người trước xem sao."}}},
      {"quick-task requests state the task's target", {{8518, "Cuốc được 2 cục đất rồi, mau đi lấy về"}}},
      {"gift uses name the attribute and amount they raise", {{6807, "Tăng 1 điểm Lý giải cho nhân vật chỉ định"}}},
      {"gift uses name the attribute and amount they raise", {{6808, "Tăng 3 điểm Thể Lực cho nhân vật chỉ định"}}},
      {"the visitor rush states its length and visitor count", {{5041, "Số khách dự kiến: 50 người."}}},
      {"story visitors hand over the gift they name", {{9514, "Hôm nay ta ra đồng."}, {9515, "Tặng chùa món này nhé."}}},
      {"story visitors hand over the gift they name", {{9502, "Chút bạc này ngài cứ cầm dùng trước."}}},
      {"the rating request holds no comma", {{8167, "Nếu bạn thích “禅院春秋”, hãy để lại đánh giá tốt nhé!"}}},
  };
  return cases;
}

TEST(VietnameseTextRulesTest, EachRuleCatchesItsWrongRows) {
  // A rule that is loosened by mistake still passes the shipped rows, and only this check shows
  // that it no longer catches anything. A new rule therefore needs a wrong row in the table above.
  EXPECT_THAT(UncaughtWrongRows(VietnameseRules(), ShippedVietnamese(), VietnameseWrongRowCases()), IsEmpty());
}

// Words that hold a material's syllable without naming it: steady, a yellow colour, a
// landscape, brass beside copper, and gold that the level's own name gives.
TEST(VietnameseTextRulesTest, DescriptionsMayUseWordsThatOnlyLookLikeMaterials) {
  // The rule is looked up by its text, so renaming it means changing this string and the matching
  // cases above. The assertion on the next line ends the test before a null pointer is used in the
  // loop.
  const TextRule* rule = FindRule(VietnameseRules(), "descriptions say the material and form of their catalogue row");
  ASSERT_NE(rule, nullptr);
  // These rows guard against a plain search for syllables: "vững vàng" contains "vàng", gold, and
  // "sơn thủy" contains "sơn", paint. The verdict also depends on the row. "Đồng thau" is accepted
  // for 6218 but is a wrong text for 6047, and chest 6360 may be gilded here but may not be bronze
  // in the cases above.
  const std::vector<std::pair<int, std::string>> kept = {
      {6013, "Sửa sang vững vàng, trông tinh tế hơn hẳn."},
      {6302, "Bình màu vàng óng, nhìn qua ngỡ đồ quý."},
      {6124, "Tranh sơn thủy của bậc danh họa, phong cảnh núi non."},
      {6218, "Bằng đồng thau, rất dễ bị bẩn."},
      {6360, "Hòm báu mạ vàng làm tinh xảo."},
  };
  for (const auto& [key, text] : kept) {
    // An empty optional means that the rule has no complaint. The text is passed both by itself
    // and inside a changed table, so a rule that looks the row up again sees the same words. Only
    // this one rule is asked, so the sample texts need not satisfy the others.
    EXPECT_EQ(rule->check(key, text, ShippedVietnamese().With({{key, text}})), std::nullopt) << key << ": " << text;
  }
}

TEST(VietnameseTextTableTest, TextsTheDesignFixesStandAsFixed) {
  // Filled by the call on the next line, which takes it by reference, so the count can be printed
  // only after that call.
  int whole = 0;
  EXPECT_THAT(UnkeptQuotedTexts<Vietnamese>(ShippedVietnamese(), whole), IsEmpty());
  // The split is printed for information and not checked. Whatever is not fixed whole is counted
  // as fixed in part, by subtracting from the number of quoted texts.
  std::cout << whole << " Vietnamese texts fixed whole, " << QuotedVietnamese::Dic().size() - whole
            << " in part\n";
}

TEST(VietnameseTextTableTest, SettingsFillTheSupportAddressAndTheGameTitle) {
  // The row must be the label followed directly by the address, with nothing between or after
  // them, so a space or a final mark added to the row fails here.
  EXPECT_EQ(VietnameseText(5269), std::string(Vietnamese::kSupportLabel) + TEMPLE_SUPPORT_EMAIL);
  // The title is searched for together with its curly quotes, so a row with the right title in
  // straight quotes fails. The words around it are free, and the whole row is printed on failure.
  EXPECT_NE(VietnameseText(8167).find("“" + std::string(Vietnamese::kTitle) + "”"), std::string::npos) << VietnameseText(8167);
}

TEST(VietnameseTextTableTest, RowsTheLookupShows) {
  using Table = StringTemplateVietnamese;
  EXPECT_EQ(Table::Lis().front()->Vietnamese, "Tượng Di Lặc");
  // Pins the order of the list as well as its content: a row added after 9918 changes this line.
  EXPECT_EQ(Table::Lis().back()->key, "9918");
  // Compares the two results themselves and not their texts, so the number and the string form of
  // a key must lead to the same stored row.
  EXPECT_EQ(Table::Tem(5193), Table::Tem("5193"));
  EXPECT_EQ(Table::Tem(5193)->Vietnamese, "Cần mua [Giường X] trong Trai Phòng.");
  EXPECT_EQ(Table::Tem("410")->Vietnamese, "Giường 10");
  EXPECT_EQ(Table::Tem("5291")->Vietnamese, "đón");
  EXPECT_EQ(Table::Tem("5290")->Vietnamese, "Nhân công");
  EXPECT_TRUE(Table::Tem("9641")->Vietnamese.ends_with("！"));
  EXPECT_TRUE(Table::Tem("9622")->Vietnamese.ends_with("…"));
  // A key without a row gives a null pointer and not an empty row, so code that looks up a key
  // which may be absent has to test the result before reading its text.
  EXPECT_EQ(Table::Tem("6141"), nullptr);
  ASSERT_EQ(Table::Lis(5291).size(), 1u);
  // Lis matches the whole key and not its beginning: "52" finds nothing although 5269, 5290 and
  // 5291 exist.
  EXPECT_TRUE(Table::Lis("52").empty());
}

TEST(VietnameseTextTableTest, FilledInTextsReadInVietnameseOrder) {
  // These two rows are themselves values for other rows. 7204 reads "Thể Lực:" with its colon, so
  // filling it into 5081 gives "Thuộc tính Thể Lực: tăng 3 điểm". The colon comes from the label,
  // and a second one in 5081 would be shown twice.
  const std::string strength = VietnameseText(7204), scholar = VietnameseText(7051);
  // Each value fills the placeholder with its position, counted from 0. 5033 takes a single value
  // that already holds three names joined by commas, so the commas without spaces come from the
  // value and not from the row. Numbers arrive as finished strings, which is why 10000000 is shown
  // without separators.
  const struct {
    int key;
    std::vector<std::string> values;
    const char* shows;
  } cases[] = {
      {5021, {"Viên Thông", "Tuệ Thông", "Bất Sắc"}, "Tăng nhân Viên Thông, Tuệ Thông và Bất Sắc chủ động xin đi."},
      {5033, {"Bất Nhị,Bất Lũy,Bất Sắc"}, "Bất Nhị,Bất Lũy,Bất Sắc về nghỉ ngơi rồi."},
      {5100, {"300"}, "Hương Hỏa 300"},
      {5122, {"5"}, "Sản lg:5"},
      {5124, {"2"}, "Người đang rảnh: 2"},
      {5081, {strength, "3"}, "Thuộc tính Thể Lực: tăng 3 điểm"},
      {5195, {scholar}, "Ủy thác của Thư sinh"},
      {6819, {"10"}, "Đồ ăn mang theo khi hóa duyên, giúp Sức Hút chuyến này+10"},
      {6828, {"23", "20"}, "Sức Hút cần: 23/20"},
      {8151, {"10000000"}, "Thu nhập đạt 10000000."},
      {8154, {"2"}, "Mở khóa 2 tăng nhân"},
      {8155, {"9"}, "Nâng cấp mảnh Ruộng bất kỳ đạt Lv9."},
      {8166, {scholar}, "Đã nhận ủy thác của Thư sinh."},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatText(VietnameseText(c.key), c.values), c.shows) << c.key;
  // What the code joins straight to a label.
  EXPECT_EQ(VietnameseText(5035) + "50", "Thu ích thêm/30s:50");
  EXPECT_EQ(VietnameseText(7204) + "12", "Thể Lực:12");
}

TEST(VietnameseTextTableTest, PrintsHowManyTextsItHolds) {
  std::cout << "Vietnamese: " << DistinctTextsLine(ShippedVietnamese()) << "\n";
  // The count is exact, so adding or removing a row means changing this number on purpose. The
  // line printed above also tells how many texts are distinct, but that is not checked.
  EXPECT_EQ(ShippedVietnamese().rows().size(), 2860u);
}

}  // namespace
