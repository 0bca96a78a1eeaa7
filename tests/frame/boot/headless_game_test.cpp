// The real game through the headless program, as a player's script drives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/boot/stored_record.h"
#include "tests/support/program_run.h"
#include "tests/support/small_file_system.h"

namespace {

test_support::ProgramRun RunGame(const TempDir& data, const std::string& script) {
  const auto file = data.path() / "play.script";
  std::ofstream(file) << script;
  return test_support::RunProgram(std::string(TEMPLE_HEADLESS_BIN) + " --data-dir " + data.path().string() +
                                  " --language 40 --script " + file.string() + " 2>/dev/null");
}

// Runs the game on a data folder of its own beside its script; standard error to `errors`.
test_support::ProgramRun RunGameIn(const std::filesystem::path& data, const std::string& script,
                                   const std::filesystem::path& errors) {
  const auto file = data.parent_path() / (data.filename().string() + ".script");
  std::ofstream(file) << script;
  return test_support::RunProgram(std::string(TEMPLE_HEADLESS_BIN) + " --data-dir " + data.string() +
                                  " --language 40 --script " + file.string() + " 2>" + errors.string());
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

// A store on a disk that fills up, or turns read-only, under a running game: the player's
// progress cannot be saved, which the host says once and reports in its exit status.
TEST(HeadlessGame, SavesThatFailAreToldOnceAndFailTheRun) {
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "a full disk" : "a read-only disk");
    test_support::SmallFileSystem disk(1 << 20);
    if (!disk.available()) GTEST_SKIP() << "no file system of the test's own can be mounted here; the failing "
                                           "writes of the store are tested with injected faults";
    const auto data = disk.path() / "data";
    // A long play: a save needs far more room than the full disk leaves, whatever of it
    // the store's log already holds from a write that did not fit.
    UserData player = PastTheTutorial();
    player.sentedTaskKeys = std::vector<std::string>{};
    for (int task = 100000; task < 110000; ++task) player.sentedTaskKeys->push_back(std::to_string(task));
    StoreRecordIn(data, player);
    const TempDir outside;
    const auto errorsFile = outside.path() / "stderr";
    ASSERT_EQ(RunGameIn(data, "seconds 1\nquit\n", errorsFile).status, 0);
    if (full) {
      disk.Fill(48 * 1024);  // room to open the store, not for a save to go through
    } else {
      ASSERT_TRUE(disk.SetReadOnly(true));
    }
    std::string script = "seconds 1\n";
    for (int i = 0; i < 20; ++i) script += "focus off\nfocus on\n";
    const test_support::ProgramRun run = RunGameIn(data, script + "quit\n", errorsFile);
    std::ifstream in(errorsFile);
    const std::string errors{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(run.status, 3) << errors;
    std::size_t told = 0;
    for (std::size_t at = 0; (at = errors.find("progress cannot be saved", at)) != std::string::npos; ++at) ++told;
    EXPECT_EQ(told, 1u) << errors;

    if (full) {
      disk.Free();
    } else {
      ASSERT_TRUE(disk.SetReadOnly(false));
    }
    EXPECT_EQ(RunGameIn(data, "seconds 1\nquit\n", errorsFile).status, 0) << "saving works again";
  }
}

// A stored save that cannot be read, on a disk where it cannot be kept aside either: the
// run plays on without writing over it, and its saves fail as on any failing disk.
TEST(HeadlessGame, AnUnreadableSaveThatCannotBeKeptAsideFailsTheRunAndStays) {
  const std::string unreadable(200 * 1024, '!');  // larger than what the full disk leaves
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "a full disk" : "a read-only disk");
    test_support::SmallFileSystem disk(1 << 20);
    if (!disk.available()) GTEST_SKIP() << "no file system of the test's own can be mounted here; a side file "
                                           "that cannot be written is tested with injected faults";
    const auto data = disk.path() / "data";
    ASSERT_TRUE(engine::Prefs::Open(data));
    engine::Prefs::SetString("myUserData1", unreadable);
    engine::Prefs::SetInt("encrypted", 1);
    engine::Prefs::Close();
    if (full) {
      disk.Fill(48 * 1024);
    } else {
      ASSERT_TRUE(disk.SetReadOnly(true));
    }
    const TempDir outside;  // the script and what the run says, off the failing disk
    const auto errorsFile = outside.path() / "stderr";
    std::ofstream(outside.path() / "play.script") << "seconds 1\nfocus off\nfocus on\nquit\n";
    const test_support::ProgramRun run = test_support::RunProgram(
        std::string(TEMPLE_HEADLESS_BIN) + " --data-dir " + data.string() + " --language 40 --script " +
        (outside.path() / "play.script").string() + " 2>" + errorsFile.string());
    std::ifstream in(errorsFile);
    const std::string errors{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(run.status, 3) << errors;
    EXPECT_NE(errors.find("progress cannot be saved"), std::string::npos) << errors;
    if (full) {
      disk.Free();
    } else {
      ASSERT_TRUE(disk.SetReadOnly(false));
    }
    EXPECT_TRUE(test_support::StoredPreference(data, "myUserData1") == unreadable) << "the stored text stays";
  }
}

// Events recorded while the network is off wait in the held-back list, and go once it is
// back (five a frame).
TEST(HeadlessGame, WithTheNetworkOffEventsAreHeldBackAndGoWhenItReturns) {
  TempDir data;
  const test_support::ProgramRun run =
      RunGame(data, "seconds 2\nnetwork off\npause on\npause off\nseconds 1\ndump prefs\nnetwork on\nseconds 1\ndump prefs\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string key = "FDJsonName (string) = ";
  const std::size_t offline = run.out.find(key), online = run.out.find(key, offline + 1);
  ASSERT_NE(online, std::string::npos) << run.out;
  const std::string heldBack = run.out.substr(offline + key.size(), run.out.find('\n', offline) - offline - key.size());
  EXPECT_NE(heldBack.find("\"$action\":\"background\""), std::string::npos) << heldBack;
  EXPECT_EQ(run.out.compare(online + key.size(), 1, "\n"), 0) << "replayed and gone";
}
