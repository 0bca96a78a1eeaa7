// The real game through the headless program, as a player's script drives it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/engine/temp_dir.h"

namespace {

struct HostRun {
  int status = -1;
  std::string out;
};

HostRun RunGame(const TempDir& data, const std::string& script) {
  const auto file = data.path() / "play.script";
  std::ofstream(file) << script;
  const std::string command = std::string(TEMPLE_HEADLESS_BIN) + " --data-dir " + data.path().string() +
                              " --language 40 --script " + file.string() + " 2>/dev/null";
  HostRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Reads one stored preference straight from the file, past the game's own code.
std::string StoredText(const TempDir& data, const char* key) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2((data.path() / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(stmt) == SQLITE_ROW)
        value.assign(static_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                     static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
      sqlite3_finalize(stmt);
    }
  }
  sqlite3_close(db);
  return value;
}

}  // namespace

TEST(HeadlessGame, StartsIntoTheGameSceneWithItsPanels) {
  TempDir data;
  const HostRun run = RunGame(data, "seconds 2\ndump ui\n");
  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* line : {"panel UIHudPanel layer=-1 hidden", "panel UIMainPanel layer=0 hidden",
                           "panel UIAnimationPanel layer=1 shown", "panel UILoadingBeforePanel layer=6 shown"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(HeadlessGame, QuittingSavesTheRecordCiphered) {
  TempDir data;
  ASSERT_EQ(RunGame(data, "seconds 2\nquit\n").status, 0);
  const std::string saved = StoredText(data, "myUserData1");
  EXPECT_GT(saved.size(), 100u);
  EXPECT_EQ(saved.find("totalCoin"), std::string::npos) << "the record is stored ciphered";
  EXPECT_EQ(StoredText(data, "FD_Coin"), "50") << "the first-run coins";
}
