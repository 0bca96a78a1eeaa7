// The real game through the headless program, as a player's script drives it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/temp_dir.h"
#include "tests/support/program_run.h"

namespace {

test_support::ProgramRun RunGame(const TempDir& data, const std::string& script) {
  const auto file = data.path() / "play.script";
  std::ofstream(file) << script;
  return test_support::RunProgram(std::string(TEMPLE_HEADLESS_BIN) + " --data-dir " + data.path().string() +
                                  " --language 40 --script " + file.string() + " 2>/dev/null");
}

}  // namespace

TEST(HeadlessGame, StartsIntoTheGameSceneWithItsPanels) {
  TempDir data;
  const test_support::ProgramRun run = RunGame(data, "seconds 2\ndump ui\n");
  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* line : {"panel UIHudPanel layer=-1 hidden", "panel UIMainPanel layer=0 hidden",
                           "panel UIAnimationPanel layer=1 shown", "panel UILoadingBeforePanel layer=6 shown"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(HeadlessGame, QuittingSavesTheRecordCiphered) {
  TempDir data;
  ASSERT_EQ(RunGame(data, "seconds 2\nquit\n").status, 0);
  const std::string saved = test_support::StoredPreference(data.path(), "myUserData1");
  EXPECT_GT(saved.size(), 100u);
  EXPECT_EQ(saved.find("totalCoin"), std::string::npos) << "the record is stored ciphered";
  EXPECT_EQ(test_support::StoredPreference(data.path(), "FD_Coin"), "50") << "the first-run coins";
}
