// Warnings and errors reach the log file even with the console switched off, and the
// file stays bounded: one previous file is kept when it starts afresh.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/log.h"
#include "temp_dir.h"
#include "tests/support/file_bytes.h"

namespace {

using engine::Log;

using test_support::ReadFile;

// Log settings are static, so TearDown lets the file go and turns the console back on for later
// tests. This happens before the temporary directory member is destroyed.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetOutputEnabled(false); }
  void TearDown() override {
    Log::SetFile({});
    Log::SetOutputEnabled(true);
  }
  TempDir dir;
};

TEST_F(LogFileTest, WarningsAndErrorsAreAppendedWithTheConsoleOff) {
  const auto file = dir.path() / "temple.log";
  // The unnamed stream closes at the end of the statement, so the old line is on disk before the
  // log takes the file.
  std::ofstream(file) << "from an earlier run\n";
  Log::SetFile(file);
  Log::Info("an info line");
  Log::Warning("a warning");
  Log::Error("the stored save cannot be read");
  Log::Exception("thrown", "at somewhere");
  const std::string text = ReadFile(file);
  // Searching backwards from position 0 can match just the start of the text, so this proves that
  // the log appended.
  EXPECT_EQ(text.rfind("from an earlier run\n", 0), 0u);
  EXPECT_EQ(text.find("an info line"), std::string::npos);
  EXPECT_NE(text.find("[warning] a warning\n"), std::string::npos);
  EXPECT_NE(text.find("[error] the stored save cannot be read\n"), std::string::npos);
  EXPECT_NE(text.find("[exception] thrown\n"), std::string::npos);

  Log::SetFile({});
  Log::Error("after the file was let go");
  EXPECT_EQ(ReadFile(file), text);
}

TEST_F(LogFileTest, APastLimitFileStartsAfreshKeepingOnePrevious) {
  const auto file = dir.path() / "temple.log";
  Log::SetFile(file, 100);
  // Each message has at least 17 bytes, so twelve come to over 200 and pass the 100-byte limit.
  for (int i = 0; i < 12; ++i) Log::Error("line " + std::to_string(i) + " of the log");
  const std::string current = ReadFile(file), previous = ReadFile(file.string() + ".1");
  EXPECT_NE(current.find("line 11 of"), std::string::npos);
  EXPECT_FALSE(previous.empty());
  // The bound is twice the limit, which leaves room for a line that crosses it.
  EXPECT_LT(current.size(), 200u);
  EXPECT_LT(previous.size(), 200u);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
}

}  // namespace
