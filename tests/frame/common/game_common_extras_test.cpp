// GameCommon's helpers that the game itself does not call.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "frame/common/game_common.h"
#include "frame/crypto/crypt_error.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/support/log_capture.h"

namespace {

// Index n stands for 1000 to the power n. The lower-case pairs run from aa at 5 to zz at 30 (5 +
// 25), and the upper-case ones from AA at 31 to the last, FF at 36.
TEST(GameCommonExtras, UnitSuffixTable) {
  EXPECT_EQ(GameCommon::unitStr[0], "");
  EXPECT_EQ(GameCommon::unitStr[4], "T");
  EXPECT_EQ(GameCommon::unitStr[5], "aa");
  EXPECT_EQ(GameCommon::unitStr[30], "zz");
  EXPECT_EQ(GameCommon::unitStr[31], "AA");
  EXPECT_EQ(GameCommon::unitStr[36], "FF");
}

TEST(GameCommonExtras, NumbersWithUnitSuffixes) {
  // Values below a thousand print without decimals, so 0.4 becomes 0; scaled ones get two.
  // Rounding comes after the suffix is chosen: 9999 is 9.999 K and prints as 10.00 K. For the
  // larger ones, 1e30 is 1000 to the power 10, which is index 10, ff.
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, const char*> cases[] = {
      {999, "999"},
      {1234, "1.23 K"},
      {1234567, "1.23 M"},
      {1e12, "1.00 T"},
      {-1234, "-1.23 K"},
      {9999, "10.00 K"},
      {0.4, "0"},
      {1e15, "1.00 aa"},
      {1e30, "1.00 ff"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  // The text after this loop goes one step past the table: 1e111 is 1000 to the power 37, but the
  // last index is 36, so what is left is 1e111 / 1e108 = 1000.
  for (const auto& [value, text] : cases) EXPECT_EQ(GameCommon::Double2UnitString(value), text) << value;
  // Past the decimal's range the digits are still counted and the last suffix holds.
  EXPECT_EQ(GameCommon::Double2UnitString(1e111), "1000.00 FF");
  EXPECT_EQ(GameCommon::ToString_Tolvane(1234.0), "1.23 K");
}

TEST(GameCommonExtras, StoredUnitTextsBackToNumbers) {
  LogCapture log;
  // The stored form is number, comma, unit. An empty unit is index 0 and multiplies by one; aa is
  // index 5, so 3 becomes 3e15.
  EXPECT_DOUBLE_EQ(GameCommon::UnitString2Double("1.5,K"), 1500);
  EXPECT_DOUBLE_EQ(GameCommon::UnitString2Double("2,"), 2);
  EXPECT_DOUBLE_EQ(GameCommon::ToDouble_Tolvane("3,aa"), 3e15);
  EXPECT_TRUE(log.Errors().empty());
  // In turn: no comma, too many parts, an unknown unit, no number, nothing at all. Each gives 0
  // and exactly one error line, which is why the log is cleared for every input.
  for (const char* bad : {"1.5", "1,K,M", "1.5,Q", "x,K", ""}) {
    log.Clear();
    EXPECT_EQ(GameCommon::UnitString2Double(bad), 0) << bad;
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"将有单位的简洁形式换算回数字，出现问题"}) << bad;
  }
  // The text overload does no arithmetic here; the comma just becomes a space.
  EXPECT_EQ(GameCommon::ToString_Tolvane(std::string_view("1.5,K")), "1.5 K");
}

TEST(GameCommonExtras, TextGrouping) {
  // The insertion point starts at the interval and moves on by interval + 1, whatever the value's
  // length. For 1234567 with interval 2 and two dashes the points are 2, 5, 8, 11 and 14; the
  // next, 17, is the end of the grown text, and nothing is added there. An interval of zero or
  // less returns the text unchanged.
  const std::tuple<const char*, int, const char*, const char*> cases[] = {
      {"1234567", 3, ",", "123,456,7"},
      {"123", 3, ",", "123"},
      {"1234", 3, "<->", "123<->4"},
      // Every further insertion one character more than the interval on: a longer value
      // takes in fewer of the text's own characters between two of its copies.
      {"1234567", 3, "ab", "123ab45ab67"},
      {"1234567", 2, "--", "12--3--4--5--6--7"},
      {"abcdef", 1, "x", "axbxcxdxexf"},
      // As long as a step or longer, the next copy would land inside this one: once only.
      {"abcdef", 1, "xyz", "axyzbcdef"},
      {"abcdef", 2, "xyz", "abxyzcdef"},
      {"1234", 0, ",", "1234"},
      {"1234", -2, ",", "1234"},
  };
  for (const auto& [input, interval, value, expected] : cases) {
    EXPECT_EQ(GameCommon::InsertFormat(input, interval, value), expected) << input << " " << interval;
  }
  // The separator is the comma and space together, and empty pieces are dropped. A bare comma does
  // not split, so a,b stays one piece.
  EXPECT_EQ(GameCommon::StringToList_commaSpace("a, b, , c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(GameCommon::StringToList_commaSpace(", a,b"), (std::vector<std::string>{"a,b"}));
  EXPECT_TRUE(GameCommon::StringToList_commaSpace("").empty());
}

TEST(GameCommonExtras, RandomPicksOfArrays) {
  // With a fixed seed the sixty draws below are the same on each run, so finding all three numbers
  // does not depend on luck.
  engine::Random::Seed(7);
  // An empty array gives the type's default value instead of failing.
  EXPECT_EQ(GameCommon::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(GameCommon::GetRandom(std::vector<std::string>{}), "");
  const std::vector<int> numbers{4, 8, 15};
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) seen.insert(GameCommon::GetRandom(numbers));
  EXPECT_EQ(seen, (std::set<int>{4, 8, 15}));
  EXPECT_EQ(GameCommon::GetRandom(std::vector<std::string>{"only"}), "only");
}

TEST(GameCommonExtras, PositionLists) {
  LogCapture log;
  using Pairs = std::vector<std::vector<float>>;
  EXPECT_EQ(GameCommon::ParseConfigPositionList("1,2|3.5,-4"), (Pairs{{1, 2}, {3.5f, -4}}));
  // A third number is ignored, while empty entries and those with a single number are skipped.
  EXPECT_EQ(GameCommon::ParseConfigPositionList("|1,2,9||5|6,7"), (Pairs{{1, 2}, {6, 7}}));
  EXPECT_TRUE(GameCommon::ParseConfigPositionList("").empty());
  // An entry that is not numeric ends the parse: the pairs before it are kept, 4,5 after it is
  // lost, and something is logged.
  EXPECT_EQ(GameCommon::ParseConfigPositionList("1,2|x,3|4,5"), (Pairs{{1, 2}}));
  EXPECT_FALSE(log.lines().empty());
}

TEST(GameCommonExtras, Base64AndGZip) {
  const std::string text = "Temple 寺院 ✓";
  EXPECT_EQ(GameCommon::ToBase64String(""), "");
  EXPECT_EQ(GameCommon::UnBase64String(""), "");
  EXPECT_EQ(GameCommon::ToBase64String("hi"), "aGk=");
  EXPECT_EQ(GameCommon::UnBase64String(GameCommon::ToBase64String(text)), text);
  // Text that is not Base64 throws, unlike DeserializeObject further down, which answers the same
  // kind of input with no value.
  EXPECT_THROW(GameCommon::UnBase64String("not base64!"), CryptError);

  const Bytes packed = GameCommon::CompressGZip(AsBytes(text));
  ASSERT_GE(packed.size(), 2u);
  // These two bytes open any gzip stream.
  EXPECT_EQ(packed[0], 0x1F);
  EXPECT_EQ(packed[1], 0x8B);
  EXPECT_EQ(AsText(GameCommon::UnGZip(packed)), text);
  const std::string big(200000, 'x');  // more than one 50,000-byte block
  EXPECT_EQ(AsText(GameCommon::UnGZip(GameCommon::CompressGZip(AsBytes(big)))), big);
  // Half a stream must throw and not hand back the part that could be unpacked.
  Bytes damaged = packed;
  damaged.resize(damaged.size() / 2);
  EXPECT_THROW(GameCommon::UnGZip(damaged), std::runtime_error);
  EXPECT_THROW(GameCommon::UnGZip(AsBytes("plain text")), std::runtime_error);
}

TEST(GameCommonExtras, SystemGzipReadsOurStream) {
  TempDir dir;
  const std::string text = "lantern festival 灯节\n";
  const Bytes packed = GameCommon::CompressGZip(AsBytes(text));
  GameCommon::WriteByteToFile(packed, (dir.path() / "a.gz").string());
  // An outside reader shows that the stream is standard gzip and not merely something UnGZip
  // accepts. The command replaces a.gz with a file named a, and the test needs gzip on the
  // machine.
  const std::string command = "gzip -d " + (dir.path() / "a.gz").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir.path() / "a");
  const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(back, text);
}

TEST(GameCommonExtras, SerialisedValuesRoundTripAndRefuseOthers) {
  const std::map<std::string, int> dic{{"1", 1}, {"2", 2}, {"3", 4}};
  const auto bytes = GameCommon::SerializeDic(dic);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(GameCommon::DeserializeDic<int>(bytes), dic);
  // An empty dictionary serialises to no value at all, and reading no value gives none again, so a
  // caller cannot tell empty from absent.
  EXPECT_FALSE(GameCommon::SerializeDic(std::map<std::string, int>{}).has_value());
  EXPECT_FALSE(GameCommon::DeserializeDic<int>(std::nullopt).has_value());
  // Values of another kind, a list where a dictionary was meant, and damaged bytes give none.
  EXPECT_FALSE(GameCommon::DeserializeDic<std::string>(bytes).has_value());
  const std::vector<std::string> list{"a", "b"};
  const auto listBytes = GameCommon::SerializeList(list);
  EXPECT_EQ(GameCommon::DeserializeList<std::string>(listBytes), list);
  EXPECT_FALSE(GameCommon::DeserializeDic<std::string>(listBytes).has_value());
  // Losing the last three bytes must fail the whole read; no partly filled dictionary comes back.
  Bytes cut = *bytes;
  cut.resize(cut.size() - 3);
  EXPECT_FALSE(GameCommon::DeserializeDic<int>(cut).has_value());
  EXPECT_FALSE(GameCommon::DeserializeList<int>(Bytes{0xAC, 0xED, 0x00, 0x05}).has_value());

  const std::string object = GameCommon::SerializeObject(std::vector<double>{1.5, -2});
  EXPECT_EQ(GameCommon::DeserializeObject<std::vector<double>>(object), (std::vector<double>{1.5, -2}));
  // The first text is well-formed Base64 whose bytes hold no such list, the second is not Base64.
  // Both give none and neither throws.
  EXPECT_FALSE(GameCommon::DeserializeObject<std::vector<double>>("AAEC").has_value());
  EXPECT_FALSE(GameCommon::DeserializeObject<std::vector<double>>("%%%").has_value());
}

TEST(GameCommonExtras, WholeFiles) {
  TempDir dir;
  const std::string path = (dir.path() / "data.bin").string();
  GameCommon::WriteByteToFile(Bytes{1, 2, 3}, path);
  GameCommon::WriteByteToFile(Bytes{9}, path);  // truncates
  EXPECT_EQ(GameCommon::ReadByteToFile(path), (Bytes{9}));
  LogCapture log;
  // A missing file is an empty result plus a log line on reading, whereas writing into a missing
  // folder throws, since the folder is not created.
  EXPECT_FALSE(GameCommon::ReadByteToFile((dir.path() / "none").string()).has_value());
  EXPECT_TRUE(log.Contains("读取失败！不存在此文件"));
  EXPECT_THROW(GameCommon::WriteByteToFile(Bytes{1}, (dir.path() / "no" / "such").string()), std::runtime_error);
}

TEST(GameCommonExtras, TimeStamps) {
  using namespace std::chrono;
  const engine::WallClock::TimePoint at = engine::WallClock::TimePoint{} + milliseconds(1700000000500);
  // The fake clock is shared by the whole process, so it has to be put back at the end or later
  // tests would read this time.
  engine::WallClock::SetFake(at, hours(8));
  EXPECT_EQ(GameCommon::GetTimeStamp(true), 1700000000);  // 0.5 s rounds to the even second
  EXPECT_EQ(GameCommon::GetTimeStamp(false), 1700000000500);
  // Zero is the epoch itself, shown in local time: eight hours ahead of UTC gives 08:00 on the
  // first day of 1970.
  const engine::CivilTime local = GameCommon::GetDateTime(0);
  EXPECT_EQ(local.year, 1970);
  EXPECT_EQ(local.hour, 8);
  engine::WallClock::UseSystem();
}

TEST(GameCommonExtras, SelfTestsLogTheirResults) {
  // The self-tests return nothing, so their log lines are the sole evidence and the capture must
  // be in place before they run.
  LogCapture log;
  GameCommonTest::Base64Test();
  GameCommonTest::SerializeDicTest();
  GameCommonTest::GZipTest();
  EXPECT_TRUE(log.Contains("unbase64string : Temple 寺院 bells 钟声"));
  EXPECT_TRUE(log.Contains("[SerializeDicTest]  : 4"));
  EXPECT_TRUE(log.Contains("[GZipTest]  : dataIncense 香火 and lanterns 灯笼"));
}

}  // namespace
