/*
 * Checks the script harness from two sides. The HeadlessHost tests launch the built program and
 * judge it by exit status and printed text, while the others drive engine::Harness in this process
 * and compare messages, frame counts and JSON dumps. World, time, preferences and the registered
 * dumps are reached through static calls, so the tests clear what they leave behind or measure
 * frames as a difference from a starting count. Scripts come from a string, where errors say "line
 * N", or from files in a temporary folder, where errors give the path and line.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/camera.h"
#include "engine/harness.h"
#include "engine/input.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/world_text.h"
#include "engine/world.h"
#include "temp_dir.h"
#include "tests/support/program_run.h"

namespace {

// Error output is folded into standard output, so one search of `out` finds both dumps and error
// messages.
test_support::ProgramRun RunHeadless(const std::string& args) {
  return test_support::RunProgram(std::string(TEMPLE_HEADLESS_BIN) + " " + args + " 2>&1");
}

std::string Fixture(const std::string& name) { return std::string(ENGINE_FIXTURES) + "/" + name; }

}  // namespace

TEST(HeadlessHost, RunsAScriptAgainstASceneAndPrintsItsDumps) {
  TempDir data;
  // The deeper indent of Gate in the expected text shows it as a child of Temple, so this checks
  // the hierarchy as well as the positions.
  const test_support::ProgramRun run = RunHeadless("--data-dir " + data.path().string() + " --assets " + ENGINE_FIXTURES +
                              " --scene Plain --script " + Fixture("demo.script"));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("scene Plain\n  Temple layer=0 pos=(0,0,0)\n    Gate layer=0 pos=(0,1,0)\n"),
            std::string::npos)
      << run.out;
}

// Exit status tells the kinds of failure apart: 2 when the command line cannot be accepted, 1 when
// a script fails while it runs, 0 when all went well.
TEST(HeadlessHost, RefusesBadCommandLinesAndScripts) {
  TempDir data;
  const std::string base = "--data-dir " + data.path().string() + " --assets " + ENGINE_FIXTURES + " ";
  EXPECT_EQ(RunHeadless("--seconds 1").status, 2) << "no data dir";
  EXPECT_EQ(RunHeadless(base + "--scene Plain").status, 2) << "neither script nor seconds";
  EXPECT_EQ(RunHeadless(base + "--scene Plain --seconds 1 --language 99").status, 2);
  EXPECT_EQ(RunHeadless(base + "--scene Nowhere --seconds 1").status, 2);
  // The counterpart to the refusals above: the same base with a known scene and a valid time runs
  // through, so the base arguments are not what was refused.
  EXPECT_EQ(RunHeadless(base + "--scene Plain --seconds 0.5").status, 0);

  const auto script = data.path() / "bad.script";
  { std::FILE* f = std::fopen(script.c_str(), "w"); std::fputs("frames 1\nfly away\n", f); std::fclose(f); }
  // The first script line is good and the second is not, so the run gets under way and ends with 1
  // rather than 2.
  const test_support::ProgramRun bad = RunHeadless(base + "--scene Plain --script " + script.string());
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("bad.script:2: unknown command 'fly'"), std::string::npos) << bad.out;
}

// Numbers that would overflow a frame count or the clock, and words no host knows, end the
// run with an error that names them (cut short when long), never with a silent run.
TEST(HeadlessHost, BadNumbersOptionsAndWordsAreRefusedByName) {
  TempDir data;
  const std::string base = "--data-dir " + data.path().string() + " --assets " + ENGINE_FIXTURES + " --scene Plain ";
  const std::string longWord(300, 'x');
  // Writes a script into the temporary folder and returns the argument that runs it. The stream is
  // a temporary that closes at the end of its statement, so the text is on disk before the host
  // starts. The table below writes its files before the first run, so each needs its own name.
  const auto script = [&](const std::string& name, const std::string& lines) {
    const auto file = data.path() / name;
    std::ofstream(file) << lines;
    return "--script " + file.string();
  };
  // The limit is the largest 32-bit signed frame count. At 1/60 s a frame, 4e7 s would take 2.4e9
  // frames; at 0.5 s, 4e9 s would take 8e9. Unknown words are shown up to 40 characters: the
  // option as two dashes and 38 letters, the command as 40 letters.
  const struct Case {
    std::string args;
    int status;
    std::string said;
  } cases[] = {
      {"--seconds 4e7", 2, "--seconds 4e+07 would run more than 2147483647 frames at a step of 0.0166667 s"},
      {"--step 1e-12 --seconds 1", 2, "would run more than 2147483647 frames"},
      {"--seconds inf", 2, "bad value for --seconds"},
      {"--script " + data.path().string(), 2, "cannot read script"},
      {"--seconds 1 --bogus", 2, "unknown option --bogus"},
      {"--bogus 1 --seconds 1", 2, "unknown option --bogus"},
      {"--seconds 1 --" + longWord, 2, "unknown option --" + std::string(38, 'x') + "...\n"},
      {"--seconds 1 --language xx", 2, "bad value for --language: xx; it takes zh-Hans, zh-Hant, ja, th, vi, or an engine"},
      {"--seconds 0.1 --language zh-Hant", 0, ""},
      {"--seconds 0.1 --language ja", 0, ""},
      {script("a.script", "frames 1\nseconds 4e7\n"), 1, "a.script:2: seconds: 4e7 s would run more than 2147483647 frames"},
      {script("b.script", "frames 99999999999\n"), 1, "b.script:1: frames: expects a frame count from 0 to 2147483647"},
      {script("c.script", "drag 0 0 10 10 1e10\n"), 1, "c.script:1: drag: drag takes 1 to 2147483647 frames"},
      {script("d.script", "clock +1e10\n"), 1, "d.script:1: clock: +1e10 would move the clock beyond what it can count"},
      {script("e.script", "clock +-500\n"), 1, "e.script:1: clock: expects +SECONDS, a time forward"},
      {script("h.script", "clock +-1e10\n"), 1, "h.script:1: clock: expects +SECONDS, a time forward"},
      {script("f.script", "clock +86400\nseconds 1\n"), 0, ""},
      {script("i.script", "step 0\n"), 1, "i.script:1: step: expects the seconds of one frame, more than 0 and at most 1"},
      {script("j.script", "step 1.5\n"), 1, "j.script:1: step: expects the seconds of one frame"},
      {script("k.script", "step 0.5\nseconds 4e9\n"), 1, "k.script:2: seconds: 4e9 s would run more than 2147483647 frames"},
      {script("g.script", longWord + "\n"), 1, "unknown command '" + std::string(40, 'x') + "…'"},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters, so the cases with a 300-letter word do not flood a failure report.
    SCOPED_TRACE(c.args.substr(0, 80));
    const test_support::ProgramRun run = RunHeadless(base + c.args);
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
  }
}

namespace {

// Whether the process holds SIGTERM blocked, as the host does from before its own start-up
// code runs (only the loader and the sanitizers' runtime come before).
bool BlocksTerminate(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  // SigBlk is a hexadecimal mask in which signal n has bit n - 1. SIGTERM is 15, so its bit is 14
  // and the mask holds 0x4000 when it is blocked. Skipping seven characters drops the label, and
  // stoull passes over the tab after it. If the file cannot be read or has no such line, the
  // answer is false.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigBlk:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

}  // namespace

// Sent SIGTERM at any moment of its start-up or its run, the host ends with status 143,
// never by the signal itself; stopped in a script (a test past its time), it names the line.
TEST(HeadlessHost, SigtermAtAnyMomentEndsWith143NamingTheScriptLine) {
  TempDir data;
  const auto script = data.path() / "long.script";
  // At the default step the second line asks for 6,000,000 frames, so that the late signal finds
  // the script still inside it.
  std::ofstream(script) << "frames 1\nseconds 100000\n";
  const auto errors = data.path() / "stderr.txt";
  for (const int afterMs : {-1, 300, 4000}) {  // -1: as soon as it holds the signal
    SCOPED_TRACE(afterMs);
    // posix_spawn returns once the program is executing: the signal comes after the launch.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    // Each launch truncates the file, so after the loop it holds only what the last run wrote, the
    // one that was signalled after 4000 ms.
    posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Named strings keep the characters behind argv alive until the launch; c_str() of a temporary
    // would dangle by then.
    const std::string folder = data.path().string(), file = script.string();
    const char* argv[] = {"temple-headless", "--data-dir", folder.c_str(), "--assets", ENGINE_FIXTURES, "--scene",
                          "Plain", "--script", file.c_str(), nullptr};
    pid_t child = 0;
    // Launched directly rather than through a shell: a shell reports a child killed by SIGTERM as
    // 143 too (128 + 15), which would hide the difference this test is about. The cast is needed
    // because posix_spawn takes pointers to non-const characters.
    ASSERT_EQ(posix_spawn(&child, TEMPLE_HEADLESS_BIN, &files, nullptr, const_cast<char* const*>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    if (afterMs < 0) {
      while (!BlocksTerminate(child)) std::this_thread::yield();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    }
    kill(child, SIGTERM);
    int status = 0;
    // Reaps the child as well as fetching its status, so no zombie is left for the next round.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A process killed by the signal has no exit code, so this has to be settled before
    // WEXITSTATUS means anything.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 143);
    }
  }
  std::ifstream in(errors);
  const std::string told{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(told.find("ended by SIGTERM while running " + script.string() + ":2: seconds 100000"), std::string::npos) << told;
}

// A long --seconds run tells a person at a terminal how far it has come, at most once a
// second; into a file it writes nothing of the kind.
TEST(HeadlessHost, ALongRunShowsItsProgressOnATerminalOnly) {
  TempDir data;
  // A million seconds at 0.001 s is 1e9 frames, still below the frame limit, so the host accepts
  // the run and `timeout` ends it after four seconds.
  const std::string run = std::string("timeout -s TERM 4 ") + TEMPLE_HEADLESS_BIN + " --data-dir " + data.path().string() +
                          " --assets " + ENGINE_FIXTURES + " --scene Plain --step 0.001 --seconds 1000000";
  // `script` runs the command on a pseudo-terminal and passes on what it shows; its own transcript
  // goes to /dev/null. Without it the host would be writing into a pipe, as in the second run.
  const test_support::ProgramRun onTerminal = test_support::RunProgram("script -qec '" + run + "' /dev/null");
  EXPECT_NE(onTerminal.out.find("game time "), std::string::npos) << onTerminal.out;
  std::size_t shown = 0;
  // Stepping one character past each hit keeps find from returning the same one for ever.
  for (std::size_t at = 0; (at = onTerminal.out.find("game time ", at)) != std::string::npos; ++at) ++shown;
  EXPECT_LE(shown, 3u) << "once a second from the second second of four";
  const test_support::ProgramRun intoAPipe = test_support::RunProgram(run + " 2>&1");
  EXPECT_EQ(intoAPipe.out.find("game time "), std::string::npos) << intoAPipe.out;
}

TEST(HarnessScript, ReportsTheLineOfABadArgument) {
  engine::Harness h;
  std::istringstream script("frames 2\n\n# comment\ntap 10\n");
  std::ostringstream out;
  std::string error;
  EXPECT_FALSE(h.RunScript(script, out, error));
  EXPECT_EQ(error.rfind("line 4: tap: expects X Y", 0), 0u) << error;
}

TEST(HarnessScript, DumpsPreferencesAndStopsAfterQuit) {
  TempDir data;
  ASSERT_TRUE(engine::Prefs::Open(data.path()));
  // Set in the other order than the dump lists them: the expected text is sorted by key, with the
  // type beside each value.
  engine::Prefs::SetInt("star", 3);
  engine::Prefs::SetString("GameSetting_music", "1");
  engine::Harness h;
  std::istringstream script("dump prefs\nquit\nframes 1\n");
  std::ostringstream out;
  std::string error;
  // A command after quit fails the run, but the dump printed before it stays in `out`.
  EXPECT_FALSE(h.RunScript(script, out, error));
  EXPECT_EQ(out.str(), "GameSetting_music (string) = 1\nstar (int) = 3\n");
  EXPECT_EQ(error, "line 3: 'frames' after quit");
  // The store is static, so it is closed here, while the temporary folder still exists.
  engine::Prefs::Close();
}

// A coarser step covers the same game time in fewer frames, and a wait's bound follows it.
TEST(HarnessScript, AStepCommandSetsTheTimeOfTheFramesThatFollow) {
  // Starts the clock and the frame count at zero, so that the checks below can use absolute
  // numbers.
  engine::Time::Reset();
  engine::Harness h;
  std::istringstream script("seconds 1\nstep 0.5\nseconds 3\nwait until object Nowhere exists within 2\n");
  std::ostringstream out;
  std::string error;
  EXPECT_FALSE(h.RunScript(script, out, error));
  EXPECT_NE(error.find("line 4: wait:"), std::string::npos) << error;
  // One second at the default 1/60 s is 60 frames, three seconds at 0.5 s are 6, and the wait uses
  // up its two seconds in 4. The game time is 1 + 3 + 2 = 6 s, whatever the step.
  EXPECT_EQ(engine::Time::frameCount(), 60 + 6 + 4);
  EXPECT_FLOAT_EQ(engine::Time::time(), 6);
  EXPECT_FLOAT_EQ(h.step(), 0.5f);
  engine::Time::Reset();
}

TEST(HarnessScript, StepUntilIsBounded) {
  engine::Harness h;
  int frames = 0;
  engine::World::CreateObject("Counter");
  // The count cannot pass 1000 within this bound, so the call has to give up and return false.
  EXPECT_FALSE(h.StepUntil([&] { return ++frames > 1000; }, 10));
  // The counter is not reset, so it carries on from the calls made above.
  EXPECT_TRUE(h.StepUntil([&] { return frames > 5; }, 10));
  engine::World::Clear();
}

namespace {

// Shows its object's "Lamp" child once `after` seconds of game time have passed.
class LampTimer : public engine::Component {
 public:
  float after = 0.45f;  // lit in the fifth frame of 0.1 s
  // Counts game time, not frames. With steps of 0.1 s the rest is about 0.05 after the fourth
  // frame and -0.05 after the fifth; half a step of margin keeps rounding from shifting the frame.
  // From then on the lamp is switched on again each frame, which changes nothing.
  void Update() override {
    after -= engine::Time::deltaTime();
    if (after <= 0)
      if (engine::GameObject* lamp = gameObject().Find("Lamp")) lamp->SetActive(true);
  }
};

// Gives the wait and dump tests one thing that changes with time, the lamp, and one that never
// does, the "probe" dump. Its values cover the kinds a condition may meet: numbers, a text with
// spaces and a #, a list, digits held as text, and null.
class HarnessWaits : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* hall = engine::World::CreateObject("Hall");
    hall->AddComponent<LampTimer>();
    engine::World::CreateObject("Lamp", hall)->SetActive(false);
    engine::Harness::AddDump("probe", [] {
      return nlohmann::json{
          {"count", 3}, {"name", "two words # kept"}, {"items", {1, 2}}, {"ratio", 0.25}, {"coins", "12345"},
          {"unset", nullptr}};
    });
  }
  void TearDown() override { engine::World::Clear(); }
  // Keeps the output in `printed`, for failed runs too; each call replaces what the one before it
  // left.
  bool Run(const std::string& lines, std::string& error) {
    std::istringstream script(lines);
    std::ostringstream out;
    const bool ok = harness.RunScript(script, out, error);
    printed = out.str();
    return ok;
  }

  // At 0.1 s a frame, a bound of 0.3 s is three frames, and the lamp lights in the fifth.
  engine::Harness harness{{.step = 0.1f}};
  std::string printed;
};

}  // namespace

TEST_F(HarnessWaits, AWaitStepsUntilTheConditionHoldsAndNoFurther) {
  std::string error;
  // The frame count is shared by the whole process and goes on from earlier tests, so only
  // differences mean anything.
  const int before = engine::Time::frameCount();
  ASSERT_TRUE(Run("wait until object Hall/Lamp active within 2\n", error)) << error;
  EXPECT_EQ(engine::Time::frameCount() - before, 5) << "lit in the fifth frame";
  ASSERT_TRUE(Run("wait until object Hall/Lamp active within 0\n", error)) << "already so: no frame needed";
  EXPECT_EQ(engine::Time::frameCount() - before, 5);
}

TEST_F(HarnessWaits, AWaitWhoseBoundRunsOutFailsTheRunNamingTheLine) {
  std::string error;
  const int before = engine::Time::frameCount();
  // One frame and then three of waiting make four, one short of the lamp. The last command would
  // have been a fifth frame, so the count below also shows that it did not run.
  EXPECT_FALSE(Run("frames 1\n# the lamp is lit in the fifth frame\nwait until object Hall/Lamp active within 0.3\nframes 1\n", error));
  EXPECT_EQ(error, "line 3: wait: \"object Hall/Lamp active\" still does not hold after 0.3 s (Hall/Lamp is inactive)");
  EXPECT_EQ(engine::Time::frameCount() - before, 4) << "the bound, and the run stops there";
}

TEST_F(HarnessWaits, ConditionsReadObjectsScenesAndDumpedValues) {
  // List entries count from 0, so items.1 is the second value, 2. Comparison is by value: 3 equals
  // 3.0, and digits held as text compare with a number as well as with a quoted text. Inside
  // quotes a # is part of the text and starts no comment. A missing or null value makes the term
  // false without being an error.
  struct Case {
    const char* condition;
    bool holds;
  } cases[] = {
      {"object Hall/Lamp exists", true},
      {"object Hall/Lamp inactive", true},
      {"object Hall/Lamp active", false},
      {"object Hall/Nowhere gone", true},
      {"probe.count >= 3", true},
      {"probe.count < 3", false},
      {"probe.count == 3.0", true},
      {"probe.ratio > 0.2", true},
      {"probe.coins >= 12345", true},  // coin amounts are decimal texts
      {"probe.coins == \"12345\"", true},
      {"probe.name == \"two words # kept\"", true},
      {"probe.name != \"two words # kept\"", false},
      {"probe.items.length == 2", true},
      {"probe.items.1 == 2", true},
      {"probe.missing == 1", false},
      {"probe.unset >= 1", false},  // not filled in yet: waited for
      {"not probe.count == 3", false},
      {"probe.count == 3 and object Hall/Lamp inactive", true},
      {"probe.count == 3 and not object Hall/Lamp inactive", false},
  };
  for (const Case& c : cases) {
    std::string error;
    // A bound of 0 judges the condition as things stand and takes no frame. That matters for the
    // later rows, which need the lamp still dark although several rows before them fail.
    EXPECT_EQ(Run(std::string("wait until ") + c.condition + " within 0\n", error), c.holds) << c.condition << ": " << error;
  }
}

TEST_F(HarnessWaits, AMalformedConditionFailsAtOnce) {
  // The word after >= is judged before the dump is looked up: `nothing.count >= three` complains
  // about "three", while `nothing.count == 1` gets as far as the unknown dump.
  struct Case {
    const char* line;
    const char* error;
  } cases[] = {
      {"wait until probe.name > 3", "line 1: wait: > compares numbers; the value \"two words # kept\" is none"},
      {"wait until probe.count >= three", "line 1: wait: >= compares numbers; 'three' is none"},
      {"wait until nothing.count >= three", "line 1: wait: >= compares numbers; 'three' is none"},
      {"wait until bells ringing", "line 1: wait: unknown condition 'bells'"},
      {"wait until object Hall/Lamp shiny", "line 1: wait: expects 'object PATH active|inactive|exists|gone|plays ANIMATION'"},
      {"wait until nothing.count == 1", "line 1: wait: no dump 'nothing'"},
      {"wait until object Hall/Lamp active and", "line 1: wait: a condition is missing"},
      {"wait for it", "line 1: wait: expects 'until CONDITION [within SECONDS]'"},
      {"wait until scene X within soon", "line 1: wait: expects seconds, not soon"},
      {"wait until probe.name == \"open", "line 1: a quote is not closed"},
  };
  for (const Case& c : cases) {
    // No frame may pass: a wait that could never be understood must fail before it steps, not
    // after its bound.
    const int before = engine::Time::frameCount();
    std::string error;
    EXPECT_FALSE(Run(c.line, error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(engine::Time::frameCount(), before) << c.line;
  }
}

// A value that cannot be read yet (the save record before the store has started) is
// waited for; a condition malformed against it is still told at once, not after the bound.
TEST_F(HarnessWaits, WhatIsNotThereYetIsWaitedForButAMalformedTermIsNot) {
  // Captured by value below, since the registered function may be called after this test's locals
  // are gone.
  const int start = engine::Time::frameCount();
  engine::Harness::AddDump("late", [start] {
    if (engine::Time::frameCount() - start < 3) throw std::logic_error("not started");
    return nlohmann::json{{"star", 3}};
  });
  std::string error;
  // At this moment the dump still throws, which alone would mean waiting; the bad number is told
  // first, with no frame spent.
  EXPECT_FALSE(Run("wait until late.star >= three within 100\n", error));
  EXPECT_EQ(error, "line 1: wait: >= compares numbers; 'three' is none");
  EXPECT_EQ(engine::Time::frameCount(), start);
  // Dumping steps the game until the value can be read, here three frames, and only then prints
  // it.
  ASSERT_TRUE(Run("dump late\n", error)) << error;
  EXPECT_EQ(printed, "{\n  \"star\": 3\n}\n");
  EXPECT_EQ(engine::Time::frameCount() - start, 3);

  // The return type must be written out: a body that only throws would be deduced as void and not
  // fit a dump. At this step the 30 s before giving up are 300 frames.
  engine::Harness::AddDump("never", []() -> nlohmann::json { throw std::logic_error("not started"); });
  EXPECT_FALSE(Run("dump never\n", error));
  EXPECT_EQ(error, "line 1: dump: never cannot be dumped after 30 s: not started");
}

// A runaway script is refused before it takes the memory or the stack: conditions are
// bounded in words and calls in depth.
TEST_F(HarnessWaits, RunawayConditionsAndCallsAreRefusedNamingTheLimit) {
  std::string nots;
  // The words counted are the 100000 "not"s and the three of the object term, hence 100003;
  // "within 1" is not part of the condition.
  for (int i = 0; i < 100000; ++i) nots += "not ";
  std::string error;
  EXPECT_FALSE(Run("wait until " + nots + "object Hall/Lamp active within 1\n", error));
  EXPECT_EQ(error, "line 1: wait: a condition has at most 200 words, not 100003");

  TempDir dir;
  // Script i calls i + 1, and 65.script ends the chain with a frame. Starting at 2 there are 64
  // scripts open at the deepest point, which is allowed; starting at 1 the call inside 64.script
  // would open the 65th.
  constexpr int kChain = 65;
  for (int i = 0; i < kChain; ++i)
    std::ofstream(dir.path() / (std::to_string(i) + ".script")) << "call " << i + 1 << ".script\n";
  std::ofstream(dir.path() / (std::to_string(kChain) + ".script")) << "frames 1\n";
  std::ostringstream out;
  EXPECT_TRUE(harness.RunScriptFile(dir.path() / "2.script", out, error)) << "64 deep: " << error;
  EXPECT_FALSE(harness.RunScriptFile(dir.path() / "1.script", out, error));
  // Every caller puts its own place in front of the message, so only the end is compared and only
  // the last 200 characters are shown on failure.
  EXPECT_TRUE(error.ends_with("/64.script:1: call 65.script: calls nest at most 64 scripts deep")) << error.substr(error.size() - 200);
}

TEST_F(HarnessWaits, DumpsPrintOneEntryALineAsJson) {
  std::string error;
  ASSERT_TRUE(Run("dump probe\n", error)) << error;
  // Keys come out in alphabetical order, not in the order the fixture gives them, and a list stays
  // on its entry's line.
  EXPECT_EQ(printed, "{\n  \"coins\": \"12345\",\n  \"count\": 3,\n  \"items\": [1,2],\n  \"name\": \"two words # kept\",\n  \"ratio\": 0.25,\n  \"unset\": null\n}\n");
  EXPECT_FALSE(Run("dump nothing\n", error));
  // The list of known dumps depends on what has been registered so far, so the check stops before
  // it.
  EXPECT_EQ(error.rfind("line 1: dump: unknown dump 'nothing' (there are:", 0), 0u) << error;
}

TEST(HarnessScript, CallRunsSharedStepsFromTheCallingFilesFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "steps");
  std::ofstream(dir.path() / "play.script") << "call steps/open.script\nframes 1\n";
  // `deeper.script` has no folder in front and lies beside this file, so it is found only if a
  // call starts from the folder of the script that makes it, not from that of play.script.
  std::ofstream(dir.path() / "steps/open.script") << "frames 2\ncall deeper.script\n";
  std::ofstream(dir.path() / "steps/deeper.script") << "frames 3\n";
  std::ofstream(dir.path() / "broken.script") << "frames 1\ncall steps/bad.script\n";
  std::ofstream(dir.path() / "steps/bad.script") << "\nfly away\n";
  std::ofstream(dir.path() / "loop.script") << "call loop.script\n";
  engine::Harness h;
  std::ostringstream out;
  std::string error;
  const int before = engine::Time::frameCount();
  ASSERT_TRUE(h.RunScriptFile(dir.path() / "play.script", out, error)) << error;
  // Three frames from deeper.script, two from open.script and one from play.script, which goes on
  // after its call returns.
  EXPECT_EQ(engine::Time::frameCount() - before, 6);

  const std::string root = dir.path().string();
  EXPECT_FALSE(h.RunScriptFile(dir.path() / "broken.script", out, error));
  // The message reads from the outermost script inward, each with its file and line, down to the
  // command that failed.
  EXPECT_EQ(error, root + "/broken.script:2: call steps/bad.script: " + root + "/steps/bad.script:2: unknown command 'fly'");
  EXPECT_FALSE(h.RunScriptFile(dir.path() / "loop.script", out, error));
  // A loop is recognised at the first repeated file, with its own message, not by running into the
  // depth limit.
  EXPECT_EQ(error, root + "/loop.script:1: call loop.script: " + root + "/loop.script calls itself");
  EXPECT_FALSE(h.RunScriptFile(dir.path() / "none.script", out, error));
  EXPECT_EQ(error, "cannot read " + root + "/none.script");
}

TEST(HarnessDumps, TheWorldAndItsCamerasAsJson) {
  auto* map = engine::World::CreateObject("Map");
  map->transform().setLocalPosition({1, 0, 0});
  auto* hall = engine::World::CreateObject("Hall", map);
  hall->transform().setLocalPosition({0.5f, 2, 0});
  engine::World::CreateObject("Shut", hall)->SetActive(false);
  engine::World::CreateObject("Panel", map)->AddComponent<engine::RectTransform>();
  auto* eye = engine::World::CreateObject("Eye", map)->AddComponent<engine::Camera>();
  eye->setMain(true);
  eye->setOrthographicSize(6.5f);
  auto* scratch = engine::World::CreateObject("Scratch", map);
  // Takes the object and what is below it out of the listings; lookups by path still find them.
  scratch->setHiddenFromHierarchy(true);
  engine::World::CreateObject("Under", scratch);

  const nlohmann::json world = engine::Harness::DumpWorld();
  for (const char* hidden : {"Map/Scratch", "Map/Scratch/Under"}) EXPECT_FALSE(world.contains(hidden)) << hidden;
  EXPECT_EQ(engine::Harness::DumpScene().find("Scratch"), std::string::npos);
  EXPECT_NE(engine::World::Find("Map/Scratch/Under"), nullptr) << "hidden from the listings only";
  // Positions are dumped in world space: Map at (1, 0, 0) plus Hall's local (0.5, 2, 0) gives
  // (1.5, 2, 0).
  EXPECT_EQ(world["Map/Hall"], (nlohmann::json{{"active", true}, {"activeSelf", true}, {"position", {1.5, 2.0, 0.0}}}));
  EXPECT_EQ(world["Map/Hall/Shut"]["active"], false);
  EXPECT_FALSE(world.contains("Map/Panel")) << "interface objects are dumped with the panels";
  EXPECT_EQ(engine::Harness::DumpCameras(),
            (nlohmann::json{{"Map/Eye", {{"position", {1.0, 0.0, 0.0}}, {"size", 6.5}, {"main", true}, {"enabled", true}}}}));
  engine::World::Clear();
}

TEST(HarnessDumps, CopiesOfOneNameAreNumberedAndLabelsAndCollidersAreTheirs) {
  auto* map = engine::World::CreateObject("Map");
  for (float x : {1.0f, 2.0f, 3.0f}) engine::World::CreateObject("Tile", map)->transform().setLocalPosition({x, 0, 0});
  // GetChild counts from 0, so this goes under the second Tile, the one at x = 2, and stands at
  // (2, 5, 0) in the world.
  engine::World::CreateObject("Tile", map->GetChild(1))->transform().setLocalPosition({0, 5, 0});
  auto* count = engine::World::CreateObject("Count", map);
  count->AddComponent<engine::WorldText>()->setText("3/5");
  auto* tower = engine::World::CreateObject("Tower", map);
  tower->transform().setLocalPosition({0, -2, 0});
  tower->AddComponent<engine::BoxCollider>()->setCenter({0, 1, 0});
  auto* eye = engine::World::CreateObject("Eye")->AddComponent<engine::Camera>();
  eye->transform().setLocalPosition({0, 0, -10});
  eye->setMain(true);
  eye->setOrthographicSize(5);
  // With an orthographic size of 5, ten units fill 1920 pixels: 192 pixels a unit, which the aim
  // below relies on.
  engine::Screen::SetSize(1080, 1920);

  const nlohmann::json world = engine::Harness::DumpWorld();
  EXPECT_EQ(world["Map/Tile"]["position"][0], 1.0);
  EXPECT_EQ(world["Map/Tile[2]"]["position"][0], 2.0);
  EXPECT_EQ(world["Map/Tile[3]"]["position"][0], 3.0);
  EXPECT_EQ(world["Map/Tile[2]/Tile"]["position"][1], 5.0) << "numbered among its own siblings";
  EXPECT_EQ(world["Map/Count"]["text"], "3/5");
  // The first copy answers to its bare name and to [1]. Number 0 and numbers past the last copy
  // find nothing, nor does a Tile asked for without its parent. No tile stands at x = -1, so that
  // value can mark a miss.
  const struct {
    const char* path;
    float x;  // none found: -1
  } paths[] = {{"Map/Tile", 1}, {"Map/Tile[1]", 1}, {"Map/Tile[3]", 3}, {"Map/Tile[2]/Tile", 2},
               {"Map/Tile[4]", -1}, {"Map/Tile[0]", -1}, {"Tile[2]", -1}, {"Map[1]/Tile[2]", 2}};
  for (const auto& c : paths) {
    const engine::GameObject* found = engine::Harness::FindCopy(c.path, false);
    EXPECT_EQ(found ? found->transform().position().x : -1.0f, c.x) << c.path;
  }
  // The three Tiles were created first under Map, so child 2 is the third copy.
  EXPECT_EQ(engine::Harness::FindCopyBelow(*map, "Tile[3]"), map->GetChild(2));

  std::string why;
  const auto aim = engine::Harness::ScreenPointOfObject("Map/Tower", why);
  ASSERT_TRUE(aim) << why;
  // The tower's foot is at y = -2 and the collider's centre one unit higher, at -1: 960 - 192 =
  // 768 pixels from the bottom.
  EXPECT_NEAR(aim->y, 960 - 192, 0.5) << "the collider's centre, a unit below the middle, not the tower's foot";
  const engine::Vector2 reference = engine::Harness::ToReference(*aim);
  // The same point from the other edge: 1920 - 768 = 1152.
  EXPECT_NEAR(reference.y, 960 + 192, 0.5) << "counted from the top, as taps are";
  engine::World::Clear();
}

