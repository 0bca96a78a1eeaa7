/*
 * Checks the static helpers of QZGlimmerHelper, from text parsing and tap throttling to file
 * reading and folder walks. There is no fixture, so a test that changes engine time, the wall
 * clock or the log subscribers restores them itself. Failure takes two forms: map readers return
 * no value, while file reads return empty text and log an error, which the tests catch through a
 * subscriber. Files live in a temporary folder and remote text comes from a local server.
 */
#include "platform/bridge/qz_glimmer_helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "tests/engine/temp_dir.h"
#include "tests/support/loopback_server.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// ParsePositionString drops the outer characters without checking that they are brackets, so
// "320,50" loses its 3 and its last 0 and reads as (20, 5). A part that is no number reads as 0,
// but a text without two parts gives (0, 0).
TEST(QZGlimmerHelper, VectorTextsDropTheirBracketsAndReadBadPartsAsZero) {
  const std::vector<std::pair<std::string, Vector2>> positions = {
      {"(320,50)", {320, 50}}, {"320,50", {20, 5}}, {"(5)", {0, 0}},   {",5)", {0, 0}},
      {"(a,b)", {0, 0}},       {"(1.5,2)", {1.5f, 2}}, {"", {0, 0}}, {"(7,", {7, 0}}};
  for (const auto& [text, expected] : positions)
    EXPECT_EQ(QZGlimmerHelper::ParsePositionString(text), expected) << text;

  // These two accept spaces after the commas. Too few parts give a zero vector, not a partly
  // filled one: "(1.5)" is (0, 0).
  EXPECT_EQ(QZGlimmerHelper::ParseVector2String("(1.5, -2)"), (Vector2{1.5f, -2}));
  EXPECT_EQ(QZGlimmerHelper::ParseVector2String("(1.5)"), (Vector2{0, 0}));
  EXPECT_EQ(QZGlimmerHelper::ParseVector3String("(1, 2, 3.25)"), (Vector3{1, 2, 3.25f}));
  EXPECT_EQ(QZGlimmerHelper::ParseVector3String("(1, 2)"), (Vector3{0, 0, 0}));
}

// A refused tap does not restart the wait. At 0.6 s the tap is measured against 0.0 s and passes;
// measured against the refused one at 0.3 s it would fail. Each key has its own wait.
TEST(QZGlimmerHelper, TapThrottleComparesAgainstTheLastTapLetThrough) {
  engine::Time::Reset();
  EXPECT_TRUE(QZGlimmerHelper::CanClick("k", 0.5f));  // 0.0 s
  engine::Time::BeginFrame(0.3f);
  EXPECT_FALSE(QZGlimmerHelper::CanClick("k", 0.5f));  // 0.3 s
  EXPECT_TRUE(QZGlimmerHelper::CanClick("other", 0.5f));
  engine::Time::BeginFrame(0.3f);
  EXPECT_TRUE(QZGlimmerHelper::CanClick("k", 0.5f));  // 0.6 s, against 0.0 s
  EXPECT_FALSE(QZGlimmerHelper::CanClick("k", 0.5f));
  engine::Time::Reset();
}

TEST(QZGlimmerHelper, DateStampsAreLocalDigits) {
  using namespace std::chrono;
  // 23:04:09 on 5 January plus the two-hour offset is 01:04:09 on the 6th, so the date itself must
  // roll over. Month, day and hour also show their leading zeros.
  engine::WallClock::SetFake(sys_days{year{2024} / January / 5} + hours(23) + minutes(4) + seconds(9), hours(2));
  EXPECT_EQ(QZGlimmerHelper::GetSystemYMDHMS(), "20240106010409");
  EXPECT_EQ(QZGlimmerHelper::GetSystemYMD(), "20240106");
  engine::WallClock::UseSystem();
}

// The caller owns the text made by CreateAnsi and must give it back through ReleaseAnsi. A null
// pointer reads as empty text.
TEST(QZGlimmerHelper, NativeStringsRoundTrip) {
  char* native = QZGlimmerHelper::CreateAnsi("temple");
  EXPECT_EQ(QZGlimmerHelper::AnsiToStr(native), "temple");
  QZGlimmerHelper::ReleaseAnsi(native);
  EXPECT_EQ(QZGlimmerHelper::AnsiToStr(nullptr), "");
}

TEST(QZGlimmerHelper, NestedMapReaders) {
  const auto o = nlohmann::json::parse(R"({"a": {"b": {"s": "x", "f": 1.5, "i": 3}, "n": 2}})");
  // An empty path takes no step and returns the whole object.
  EXPECT_EQ(QZGlimmerHelper::ReadDictObjectByKeys(o, {}), o);
  EXPECT_EQ(QZGlimmerHelper::ReadDictStringByKeys(o, {"a", "b", "s"}), "x");
  EXPECT_EQ(QZGlimmerHelper::ReadDictFloatByKeys(o, {"a", "b", "f"}), 1.5f);
  EXPECT_EQ(QZGlimmerHelper::ReadDictIntByKeys(o, {"a", "b", "i"}), 3);
  // A missing key on the way, a step into something that is not a map (n is the number 2) and a
  // value of the wrong type all end the same way, with no value and no exception.
  EXPECT_EQ(QZGlimmerHelper::ReadDictObjectByKeys(o, {"a", "missing", "s"}), std::nullopt);
  EXPECT_EQ(QZGlimmerHelper::ReadDictObjectByKeys(o, {"a", "n", "deeper"}), std::nullopt);
  EXPECT_EQ(QZGlimmerHelper::ReadDictIntByKeys(o, {"a", "b", "s"}), std::nullopt);
}

TEST(QZGlimmerHelper, ReadFileAllText) {
  TempDir dir;
  const auto file = dir.path() / "a.txt";
  std::ofstream(file) << "line 1\nline 2";
  EXPECT_EQ(QZGlimmerHelper::ReadFileAllText(file.string()), "line 1\nline 2");
  std::vector<std::string> errors;
  const int id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  const std::string missing = (dir.path() / "missing.txt").string();
  EXPECT_EQ(QZGlimmerHelper::ReadFileAllText(missing), "");
  // The subscriber writes to a local vector, so it must be removed before the test ends.
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(errors, std::vector<std::string>{"File not exist at: " + missing});

  test_support::LoopbackServer server;
  server.Answer("/remote.txt", {.status = 200, .body = "from afar"});
  // An http address is fetched instead of opened as a file, and its body is returned.
  EXPECT_EQ(QZGlimmerHelper::ReadFileAllText(server.Url("/remote.txt")), "from afar");
}

TEST(QZGlimmerHelper, ReadFileAllTextDecodesTheNamedEncoding) {
  TempDir dir;
  const auto write = [&](const char* name, std::string bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the path is read. Binary mode keeps them unchanged.
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
    return (dir.path() / name).string();
  };
  const std::string gbk = write("gbk.txt", "\xCB\xC2\xD4\xBA");  // 寺院
  // The length is given because the zero bytes would otherwise end the text after the a.
  const std::string utf16 = write("utf16.txt", std::string("a\0b\0", 4));
  const std::string broken = write("broken.txt", "ok\xFF");
  EXPECT_EQ(QZGlimmerHelper::ReadFileAllText(gbk, "GBK"), "寺院");
  EXPECT_EQ(QZGlimmerHelper::ReadFileAllText(utf16, "UTF-16LE"), "ab");
  // Without a named encoding the file is read as UTF-8. The byte FF is never valid there and is
  // replaced, while the text before it is kept.
  EXPECT_EQ(QZGlimmerHelper::ReadFileAllText(broken), "ok\xEF\xBF\xBD");  // the replacement character

  std::vector<std::string> errors;
  const int id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  // The file exists, so the empty result comes from the encoding name alone, and the error names
  // both.
  EXPECT_EQ(QZGlimmerHelper::ReadFileAllText(gbk, "no-such-encoding"), "");
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(errors, std::vector<std::string>{"Unknown text encoding no-such-encoding for " + gbk});
}

TEST(QZGlimmerHelper, DensityIndependentPixelsScaleByTheScreenDensity) {
  // 160 dots per inch is the base at which one unit equals one pixel; at 320 the scale would be 2
  // and 10 units would be 20 pixels.
  const float scale = engine::Screen::dpi() / 160.0f;
  EXPECT_FLOAT_EQ(QZGlimmerHelper::Dp2Pixel(10.0f), 10 * scale);
  EXPECT_FLOAT_EQ(QZGlimmerHelper::Pixel2Dp(10.0f * scale), 10);
  EXPECT_EQ(QZGlimmerHelper::Dp2Pixel(Vector2{160, 0}), (Vector2{engine::Screen::dpi(), 0}));
  // A round trip through both vector forms; the tolerance allows for rounding in the multiply and
  // divide.
  const Vector3 back = QZGlimmerHelper::Pixel2Dp(QZGlimmerHelper::Dp2Pixel(Vector3{1, 2, 3}));
  EXPECT_NEAR(back.z, 3, 1e-5);
}

TEST(QZGlimmerHelper, DirectoryWalkSkipsExcludedFoldersAndFolderMetaFiles) {
  TempDir dir;
  const auto root = dir.path();
  for (const char* folder : {"Temp", "Temp2", "Keep/Deep"}) std::filesystem::create_directories(root / folder);
  for (const char* file : {"a.txt", "a.txt.meta", "Keep.meta", "Temp/t.txt", "Temp2/t2.txt", "Keep/Deep/d.txt"})
    std::ofstream(root / file) << "x";
  auto query = [&](bool needMeta) {
    const auto& paths = QZGlimmerHelper::QueryAllFilePaths(root.string(), needMeta, {"Temp"});
    std::set<std::string> relative;
    // Paths are made relative so that the expected sets do not depend on where the temporary
    // folder lies.
    for (const auto& p : paths) relative.insert(std::filesystem::relative(p, root).string());
    return relative;
  };
  EXPECT_EQ(query(false), (std::set<std::string>{"a.txt", "Temp2/t2.txt", "Keep/Deep/d.txt"}));
  EXPECT_EQ(query(true), (std::set<std::string>{"a.txt", "a.txt.meta", "Temp2/t2.txt", "Keep/Deep/d.txt"}));
  // A root that does not exist gives an empty list instead of an exception.
  EXPECT_TRUE(QZGlimmerHelper::QueryAllFilePaths((root / "none").string(), false, {}).empty());
}

}  // namespace
