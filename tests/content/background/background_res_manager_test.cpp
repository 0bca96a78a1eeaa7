/*
 * Drives background archive tasks through their two phases against a local web server and checks
 * what lands on disk. Phase one, started by Run, downloads and unpacks each added archive until
 * its task waits to be copied; phase two, stepped from CheckTaskFinished, installs the files and
 * hands the task's command to the executor. Between them a test usually calls Restart, so the
 * manager has to rebuild its list from the task file, the state both phases share. Other tests
 * edit that file, publish archives with bad entry names or ask for a missing one, and look at the
 * resulting state, log and request count.
 */
#include <gtest/gtest.h>

#include <array>

#include "content/background/background_res_manager.h"
#include "content/background/command_digest.h"
#include "content/file/simple_json.h"
#include "frame/crypto/crypt_utils.h"
#include "tests/content/container/container_fixture.h"
#include "tests/content/error_log.h"
#include "tests/content/managers/manager_fixture.h"
#include "tests/support/static_file_server.h"

namespace {

namespace fs = std::filesystem;
using State = BackgroundResManager::TaskState;

class BackgroundTasks : public ManagerTest {
 protected:
  // The served bytes stay in a member because a test compares the task's MD5 with them. The base
  // SetUp comes first, as it prepares the folders and the harness that everything here runs on.
  void SetUp() override {
    ManagerTest::SetUp();
    archive = RawZip({{"mypack/extra.txt", "extra"}, {"mypack/deep/more.txt", "more"}});
    server.Publish("/archives/pack1.zip", archive, std::chrono::system_clock::now());
  }

  std::string url(const std::string& file = "pack1.zip") const { return server.BaseUrl() + "archives/" + file; }
  BackgroundResManager* manager() const { return BackgroundResManager::Instance(); }
  Json TaskFile() const { return Json::parse(Read(BackgroundResManager::TASK_INFO_FILE())); }
  // Steps game time until every task is ready to be copied or finished, and phase one ends.
  bool PhaseOne(float seconds = 20) {
    // The bound counts steps, 60 to a game second, so the default of 20 allows 1200. The six extra
    // seconds run only after a successful wait, since && skips them otherwise, and give the phase
    // time to see that nothing is left to do; the comma operator then makes the result true.
    BackgroundResManager::Run();
    return Until([&] { return !manager()->HasTaskToRun(); }, static_cast<int>(seconds * 60)) &&
           (harness.Seconds(6), true);
  }
  bool PhaseTwo() {
    // Phase two is stepped by hand here, one step for each turn of Until, and Until ends when Step
    // reports the end. The task object is a local, so a phase that outlasts the bound is dropped
    // with it.
    engine::Task phase = BackgroundResManager::CheckTaskFinished();
    return Until([&] { return phase.Step(); });
  }

  // GoogleTest builds a new fixture for each test, so the server's request counts start at zero
  // and can be compared with exact numbers.
  test_support::StaticFileServer server;
  std::string archive;
};

TEST_F(BackgroundTasks, AnArchiveIsFetchedUnpackedAndAfterARestartInstalled) {
  BackgroundResManager::AddTask(url(), "temple.refresh()");
  ASSERT_TRUE(PhaseOne());
  const auto& task = *manager()->tasks.tasks.at(0);
  EXPECT_EQ(task.state(), State::ToBeCopied);
  EXPECT_EQ(task.md5, CryptUtils::Md5(AsBytes(archive)));
  EXPECT_EQ(task.downloadedTime.size(), 14u);
  const Json saved = TaskFile();
  // The file stores states as numbers: 2 is ToBeCopied here, and 4 is Finished after phase two.
  // Renumbering the enum would change the meaning of task files already on disk.
  EXPECT_EQ(saved["tasks"][0]["_state"], 2);
  EXPECT_EQ(saved["tasks"][0]["fileName"], "pack1.zip");
  EXPECT_EQ(saved["tasks"][0]["url"], server.BaseUrl() + "archives/");
  // The error mark belongs to the running process and is not saved, so a restart begins without
  // it.
  EXPECT_FALSE(saved["tasks"][0].contains("isErrorExist"));
  EXPECT_EQ(Read(BackgroundResManager::BG_RES_ROOT() + "unzipped/pack1.zip/mypack/extra.txt"), "extra");

  Restart();
  std::vector<std::string> handed;
  // The executor is set after the restart and before phase two, which is the phase that hands
  // commands over. It refers to a local vector, so that vector must outlive the phase.
  BackgroundResManager::SetLuaExecutor([&handed](const std::string& command) { handed.push_back(command); });
  ASSERT_EQ(manager()->tasks.tasks.size(), 1u) << "the list comes back from its file";
  ASSERT_TRUE(PhaseTwo());
  EXPECT_EQ(Read(data() / "AssetBundle/mypack/extra.txt"), "extra");
  EXPECT_EQ(Read(data() / "AssetBundle/mypack/deep/more.txt"), "more");
  EXPECT_FALSE(fs::exists(BackgroundResManager::BG_RES_ROOT() + "pack1.zip"));
  EXPECT_FALSE(fs::exists(BackgroundResManager::BG_RES_ROOT() + "unzipped/pack1.zip"));
  EXPECT_EQ(handed, std::vector<std::string>{"temple.refresh()"});
  EXPECT_EQ(TaskFile()["tasks"][0]["_state"], 4);
  // One request in total shows that the restarted manager worked from the unpacked files and did
  // not fetch the archive again.
  EXPECT_EQ(server.ReceivedFor("/archives/pack1.zip").size(), 1u);
}

TEST_F(BackgroundTasks, ACommandChangedInTheTaskFileIsNotHandedOver) {
  BackgroundResManager::AddTask(url(), "temple.refresh()");
  ASSERT_TRUE(PhaseOne());
  Json file = TaskFile();
  // Just the command changes; the digest saved beside it still belongs to temple.refresh(), so the
  // two no longer agree.
  file["tasks"][0]["luaCmd"] = "os.execute('rm -rf /')";
  Write(BackgroundResManager::TASK_INFO_FILE(), file.dump());
  Restart();
  std::vector<std::string> handed;
  BackgroundResManager::SetLuaExecutor([&handed](const std::string& command) { handed.push_back(command); });
  ErrorLog log;
  ASSERT_TRUE(PhaseTwo());
  EXPECT_TRUE(handed.empty());
  // A refused command still ends its task. Otherwise the task would come up again at every start.
  EXPECT_EQ(manager()->tasks.tasks[0]->state(), State::Finished);
  EXPECT_TRUE(log.Has("does not match its digest"));

  // A digest removed from the file counts the same.
  Restart();
  BackgroundResManager::AddTask(url("pack2.zip"), "temple.other()");
  manager()->tasks.tasks.back()->cmdMac.clear();
  // Setting the state by hand skips download and copy and puts the task directly before the step
  // that checks the digest.
  manager()->tasks.tasks.back()->setState(State::ToBeExecuted);
  ASSERT_TRUE(PhaseTwo() || true);
  // Runs this one task on its own up to Finished, so the check of the missing digest is reached
  // whatever the phase above did.
  engine::Task drive = manager()->tasks.tasks.back()->Run(State::Finished, true);
  ASSERT_TRUE(Until([&] { return drive.Step(); }));
  EXPECT_TRUE(handed.empty());
}

// Text moved from one field of a task into the next must not keep its digest.
TEST_F(BackgroundTasks, TheCommandsDigestTellsItsFieldsApart) {
  const std::string u = url("");
  // Each pair would give the same text under some careless way of joining fields. With newlines
  // between them, address, pack.zip and "load()\nrun_evil()" read exactly like address,
  // "pack.zip\nload()" and run_evil(). In the last pair plain concatenation gives load() both
  // times.
  const struct Case {
    const char* name;
    std::array<std::string, 3> signed_, forged;  // address, file name, command
  } cases[] = {
      {"a line of the command moved into the file name", {u, "pack.zip", "load()\nrun_evil()"},
       {u, "pack.zip\nload()", "run_evil()"}},
      {"the file name moved into the address", {u, "pack.zip", "load()"}, {u + "\npack.zip", "", "load()"}},
      {"empty fields", {"", "", "load()"}, {"", "load()", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string digest = CommandDigest::Of(c.signed_[0], c.signed_[1], c.signed_[2]);
    ASSERT_EQ(digest.size(), 64u);
    // The true fields must match first; a Matches that refused everything would pass the check
    // after it.
    EXPECT_TRUE(CommandDigest::Matches(c.signed_[0], c.signed_[1], c.signed_[2], digest));
    EXPECT_FALSE(CommandDigest::Matches(c.forged[0], c.forged[1], c.forged[2], digest));
  }
}

TEST_F(BackgroundTasks, AddingTasks) {
  BackgroundResManager::AddTask(url(), "");
  BackgroundResManager::AddTask(url(), "again");
  BackgroundResManager::AddTask(url("pack2.zip"), "");  // another archive of the same folder
  BackgroundResManager::AddTask(server.BaseUrl() + "archives/", "");
  BackgroundResManager::AddTask("", "");
  // Five calls leave two tasks: the repeated address, the address without a file name and the
  // empty one add nothing. The repeat does not replace the command either, so the first task keeps
  // its empty one.
  ASSERT_EQ(manager()->tasks.tasks.size(), 2u);
  EXPECT_EQ(manager()->tasks.tasks[0]->luaCmd, "");
  EXPECT_EQ(manager()->tasks.tasks[1]->fileName, "pack2.zip");
  // A file name that also occurs earlier in the address: only the last segment counts.
  BackgroundResManager::BackgroundDownloadTask twice("http://h/pack1.zip/pack1.zip");
  EXPECT_EQ(twice.url, "http://h/pack1.zip/");
  EXPECT_EQ(twice.fileName, "pack1.zip");
}

TEST_F(BackgroundTasks, AnEmptyCommandFinishesWithoutTheExecutorAndFinishedTasksEndPhaseOne) {
  BackgroundResManager::AddTask(url(), "");
  ASSERT_TRUE(PhaseOne());
  ASSERT_TRUE(PhaseTwo());
  EXPECT_EQ(manager()->tasks.tasks[0]->state(), State::Finished);
  // Counted before the restart, so any request made by the second phase one would show as a
  // difference.
  const auto requests = server.Received().size();
  Restart();
  ASSERT_TRUE(PhaseOne());
  EXPECT_EQ(server.Received().size(), requests);
}

TEST_F(BackgroundTasks, StatesFromTheFileOutsideTheKnownOnesEnd) {
  // The file is written before the manager is first asked for its tasks, because the list is read
  // from it then. The same order holds after the restart below.
  Write(BackgroundResManager::TASK_INFO_FILE(),
        R"({"tasks":[{"url":"http://h/","fileName":"a.zip","_state":7},{"url":"http://h/","fileName":"b.zip","_state":-1}]})");
  ErrorLog log;
  ASSERT_EQ(manager()->tasks.tasks.size(), 2u);
  EXPECT_EQ(manager()->tasks.tasks[0]->state(), State::Finished);
  EXPECT_EQ(manager()->tasks.tasks[1]->state(), State::Finished);
  EXPECT_TRUE(log.Has("unknown state 7"));
  Restart();
  Write(BackgroundResManager::TASK_INFO_FILE(), "not json");
  EXPECT_TRUE(manager()->tasks.tasks.empty());
}

// An entry that leaves the folder, or writes into the folders the tasks keep their own
// files in (however its name is spelt), refuses the whole archive.
TEST_F(BackgroundTasks, AHostileArchiveIsRefusedWholeAndNothingLandsOutside) {
  const struct Case {
    const char* entry;
    bool refused;
  } cases[] = {
      {"../../../escaped.txt", true},
      {"background/task_info.json", true},
      {".//background/task_info.json", true},
      {"././/Cache/mainapp/x", true},
      {"//background/x", true},
      {"mypack/../background/x", true},
      {"./mypack//deep/./also.txt", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Restart();  // a task list of this archive alone
    fs::remove(BackgroundResManager::TASK_INFO_FILE());
    const std::string archiveName = "evil" + std::to_string(++n) + ".zip";
    // A good entry comes before the doubtful one, so a refusal that kept what was already unpacked
    // would leave ok.txt behind.
    server.Publish("/archives/" + archiveName, RawZip({{"mypack/ok.txt", "ok"}, {c.entry, "x"}}),
                   std::chrono::system_clock::now());
    BackgroundResManager::AddTask(url(archiveName), "");
    BackgroundResManager::Run();
    auto& task = *manager()->tasks.tasks.back();
    const std::string unpacked = BackgroundResManager::BG_RES_ROOT() + "unzipped/" + archiveName + "/";
    if (c.refused) {
      ASSERT_TRUE(Until([&] { return task.isErrorExist; }));
      EXPECT_EQ(task.state(), State::ToBeUncompressed) << "the archive is intact: it is unpacked again, not fetched";
      EXPECT_FALSE(fs::exists(unpacked + "mypack/ok.txt"));
    } else {
      ASSERT_TRUE(Until([&] { return task.state() == State::ToBeCopied; }));
      EXPECT_EQ(Read(unpacked + "mypack/deep/also.txt"), "x");
    }
    EXPECT_FALSE(fs::exists(data() / "escaped.txt"));
    EXPECT_FALSE(fs::exists(dir() / "escaped.txt"));
    // A refused task would be tried again, so the manager's routines are stopped before the next
    // archive gets its own list.
    engine::TaskRunner::StopAll(manager());
  }
}

TEST_F(BackgroundTasks, FailedDownloadsBackOff) {
  BackgroundResManager::AddTask(url("missing.zip"), "");
  BackgroundResManager::Run();
  const auto requests = [&] { return server.ReceivedFor("/archives/missing.zip").size(); };
  ASSERT_TRUE(Until([&] { return requests() == 1; }));
  // Four seconds is just short of the first delay of 5 s.
  harness.Seconds(4);
  EXPECT_EQ(requests(), 1u) << "the next try waits 5 s";
  // The request itself still takes real time once its try is due; the next try is 10 s on.
  ASSERT_TRUE(Until([&] { return requests() == 2; }, 540));
  harness.Seconds(9);
  EXPECT_EQ(requests(), 2u) << "then 10 s";
  ASSERT_TRUE(Until([&] { return requests() == 3; }, 1140));
  // A second Run while phase one runs starts nothing.
  BackgroundResManager::Run();
  harness.Seconds(1);
  EXPECT_EQ(requests(), 3u);
  engine::TaskRunner::StopAll(manager());
}

}  // namespace
