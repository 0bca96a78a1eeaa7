#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/harness.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "temp_dir.h"

namespace {

struct HostRun {
  int status;
  std::string out;
};

HostRun RunHeadless(const std::string& args) {
  const std::string command = std::string(TEMPLE_HEADLESS_BIN) + " " + args + " 2>&1";
  HostRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Fixture(const std::string& name) { return std::string(ENGINE_FIXTURES) + "/" + name; }

}  // namespace

TEST(HeadlessHost, RunsAScriptAgainstASceneAndPrintsItsDumps) {
  TempDir data;
  const HostRun run = RunHeadless("--data-dir " + data.path().string() + " --assets " + ENGINE_FIXTURES +
                              " --scene Plain --script " + Fixture("demo.script"));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("scene Plain\n  Temple layer=0 pos=(0,0,0)\n    Gate layer=0 pos=(0,1,0)\n"),
            std::string::npos)
      << run.out;
}

TEST(HeadlessHost, RefusesBadCommandLinesAndScripts) {
  TempDir data;
  const std::string base = "--data-dir " + data.path().string() + " --assets " + ENGINE_FIXTURES + " ";
  EXPECT_EQ(RunHeadless("--seconds 1").status, 2) << "no data dir";
  EXPECT_EQ(RunHeadless(base + "--scene Plain").status, 2) << "neither script nor seconds";
  EXPECT_EQ(RunHeadless(base + "--scene Plain --seconds 1 --language 99").status, 2);
  EXPECT_EQ(RunHeadless(base + "--scene Nowhere --seconds 1").status, 2);
  EXPECT_EQ(RunHeadless(base + "--scene Plain --seconds 0.5").status, 0);

  const auto script = data.path() / "bad.script";
  { std::FILE* f = std::fopen(script.c_str(), "w"); std::fputs("frames 1\nfly away\n", f); std::fclose(f); }
  const HostRun bad = RunHeadless(base + "--scene Plain --script " + script.string());
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("line 2: unknown command 'fly'"), std::string::npos) << bad.out;
}

TEST(HarnessScript, ReportsTheLineOfABadArgument) {
  engine::Harness h;
  std::istringstream script("frames 2\n\n# comment\ntap 10\n");
  std::ostringstream out;
  std::string error;
  EXPECT_FALSE(h.RunScript(script, out, error));
  EXPECT_EQ(error, "line 4: tap: expects 2 numbers");
}

TEST(HarnessScript, DumpsPreferencesAndStopsAfterQuit) {
  TempDir data;
  ASSERT_TRUE(engine::Prefs::Open(data.path()));
  engine::Prefs::SetInt("star", 3);
  engine::Prefs::SetString("GameSetting_music", "1");
  engine::Harness h;
  std::istringstream script("dump prefs\nquit\nframes 1\n");
  std::ostringstream out;
  std::string error;
  EXPECT_FALSE(h.RunScript(script, out, error));
  EXPECT_EQ(out.str(), "GameSetting_music (string) = 1\nstar (int) = 3\n");
  EXPECT_EQ(error, "line 3: 'frames' after quit");
  engine::Prefs::Close();
}

TEST(HarnessScript, StepUntilIsBounded) {
  engine::Harness h;
  int frames = 0;
  engine::World::CreateObject("Counter");
  EXPECT_FALSE(h.StepUntil([&] { return ++frames > 1000; }, 10));
  EXPECT_TRUE(h.StepUntil([&] { return frames > 5; }, 10));
  engine::World::Clear();
}
