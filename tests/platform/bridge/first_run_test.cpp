// The first-run flags over the persisted preference store, across real process starts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs.h"
#include "platform/bridge/qz_native.h"
#include "tests/engine/temp_dir.h"

namespace {

// Starts the bridge in a child process over `folder`; the exit code is the answer of
// IsFirstRunAfterInstall after the start call (1 yes, 0 no, 2 the store failed).
int StartInChild(const std::filesystem::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    if (!engine::Prefs::Open(folder)) _exit(2);
    QZNative::Instance().Start("com.morvel.brivanta");
    _exit(QZNative::Instance().IsFirstRunAfterInstall() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FirstRun, FlagsFlipOverTwoProcessStarts) {
  TempDir dir;
  EXPECT_EQ(StartInChild(dir.path()), 1);
  ASSERT_TRUE(engine::Prefs::Open(dir.path()));
  EXPECT_EQ(engine::Prefs::GetInt("isFirstRunAfterInstall2", -1), 0);
  EXPECT_FALSE(engine::Prefs::HasKey("isFirstRunAfterInstall"));
  engine::Prefs::Close();

  EXPECT_EQ(StartInChild(dir.path()), 0);
  EXPECT_EQ(StartInChild(dir.path()), 0);  // later starts change nothing
  ASSERT_TRUE(engine::Prefs::Open(dir.path()));
  EXPECT_EQ(engine::Prefs::GetInt("isFirstRunAfterInstall2", -1), 0);
  EXPECT_EQ(engine::Prefs::GetInt("isFirstRunAfterInstall", -1), 0);
  engine::Prefs::Close();
}

}  // namespace
