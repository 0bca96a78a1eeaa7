/*
 * Runs container downloads against a loopback HTTP server. The Fetch tests launch a pack, take one
 * container away from both folders, then step the fetch task frame by frame and gather what its
 * callbacks report in an Outcome. The Queue tests use the task downloader without a pack and watch
 * which requests start, in what order, and which are aborted.
 */
#include <gtest/gtest.h>

#include "content/background/asset_bundle_task_downloader.h"
#include "engine/network.h"
#include "tests/content/error_log.h"
#include "tests/content/managers/manager_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

namespace fs = std::filesystem;

// A launched sub-game pack whose "mypack_ui" exists only on the server.
class Fetch : public ManagerTest {
 protected:
  // The order matters. The launch copies the pack from the install folder to the data folder, so
  // mypack_ui is removed only afterwards, and from both: a copy left in the install folder could
  // be copied back on demand and no fetch would be needed. Its bytes are read first so that the
  // server can send them.
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(BuildPack(install() / "AssetBundle").ok);
    uiBytes = Read(install() / "AssetBundle/mypack/mypack_ui");
    ASSERT_TRUE(LaunchSub("MyPack"));
    sub = AssetBundleSubGameManager::Instance();
    ASSERT_TRUE(sub->IsReady());
    fs::remove(data() / "AssetBundle/mypack/mypack_ui");
    fs::remove(install() / "AssetBundle/mypack/mypack_ui");
  }

  struct Outcome {
    std::vector<PackManagerBase::Container> succeeded;
    std::vector<std::string> errors;
  };
  // The callbacks hold a reference to outcome, which must outlive the task. The tests declare the
  // Outcome before the task, so the task is destroyed first.
  engine::Task FetchInto(Outcome& outcome, const std::string& path) {
    return sub->PreloadAssetBundleTask(
        "mypack_ui", server.Url(path), [&outcome](PackManagerBase::Container c) { outcome.succeeded.push_back(c); },
        {}, [&outcome](const std::string& e) { outcome.errors.push_back(e); }, true, 0, true, false);
  }
  // Steps the fetch a frame at a time until it ends.
  bool Run(engine::Task& task) {
    // Step is itself the condition, so the task advances each time Until asks. The default limit
    // of 3000 frames bounds a task that would not end.
    return Until([&] { return task.Step(); });
  }

  test_support::LoopbackServer server;
  std::string uiBytes;
  AssetBundleSubGameManager* sub = nullptr;
};

TEST_F(Fetch, AFetchedContainerIsCheckedAgainstItsCrc) {
  server.Answer("/ui", {.status = 200, .body = uiBytes});
  Outcome outcome;
  engine::Task task = FetchInto(outcome, "/ui");
  ASSERT_TRUE(Run(task));
  ASSERT_EQ(outcome.succeeded.size(), 1u);
  EXPECT_EQ(outcome.succeeded[0]->name(), "mypack_ui");
  EXPECT_NE(sub->LoadAsset<TextAsset>("assets/mypack/ui/icon.txt"), nullptr);

  // The container from the first half is unloaded so that the second fetch cannot be answered with
  // one that is already in memory.
  AssetBundle::UnloadAllAssetBundles(true);
  std::string changed = uiBytes;
  // One flipped bit keeps the size and the status 200 as they were, so only a check of the content
  // can tell the difference.
  changed[changed.size() / 2] ^= 0x20;  // the manifest's CRC no longer holds
  server.Answer("/bad", {.status = 200, .body = changed});
  Outcome bad;
  engine::Task refused = FetchInto(bad, "/bad");
  ASSERT_TRUE(Run(refused));
  EXPECT_TRUE(bad.succeeded.empty());
  EXPECT_EQ(bad.errors, std::vector<std::string>{"request is not assetbundle"});
}

TEST_F(Fetch, A404EndsAtOnceAndOtherErrorsAreTriedOnceMore) {
  server.Answer("/gone", {.status = 404, .body = "no"});
  server.Answer("/broken", {.status = 500, .body = "down"});
  Outcome gone, broken;
  ErrorLog log;
  engine::Task first = FetchInto(gone, "/gone");
  engine::Task second = FetchInto(broken, "/broken");
  ASSERT_TRUE(Run(first));
  ASSERT_TRUE(Run(second));
  std::size_t goneRequests = 0, brokenRequests = 0;
  // Both fetches use one server, so requests are counted by path; each comparison adds 0 or 1. The
  // 404 gives 1, the 500 gives 2: the first try and its repeat.
  for (const auto& request : server.Received()) {
    goneRequests += request.path == "/gone";
    brokenRequests += request.path == "/broken";
  }
  EXPECT_EQ(goneRequests, 1u);
  EXPECT_EQ(brokenRequests, 2u);
  ASSERT_EQ(gone.errors.size(), 1u);
  EXPECT_NE(gone.errors[0].find("Check Fetch PATH:" + server.Url("/gone")), std::string::npos);
  // Two requests still make one error, because the callback reports the end of the fetch and not
  // each attempt.
  ASSERT_EQ(broken.errors.size(), 1u);
  EXPECT_NE(broken.errors[0].find("Error Fetch:" + server.Url("/broken")), std::string::npos);
  EXPECT_TRUE(log.Has("Check Fetch PATH:"));
}

TEST_F(Fetch, TwoFetchesOfOnePathShareOneRequestAndItsEnd) {
  // The delay holds the answer back so that the second fetch of the path begins while the first is
  // still under way.
  server.Answer("/ui", {.status = 200, .body = uiBytes, .delay = std::chrono::milliseconds(200)});
  Outcome a, b;
  engine::Task first = FetchInto(a, "/ui");
  engine::Task second = FetchInto(b, "/ui");
  ASSERT_TRUE(Run(first));
  ASSERT_TRUE(Run(second));
  EXPECT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(a.succeeded.size(), 1u);
  ASSERT_EQ(b.succeeded.size(), 1u);
  // Both callers get the same container object, not two loaded from the same bytes.
  EXPECT_EQ(a.succeeded[0], b.succeeded[0]);
}

TEST_F(Fetch, AFailedFetchReachesWhoeverWaitsForIt) {
  server.Answer("/ui", {.status = 404, .body = "no", .delay = std::chrono::milliseconds(200)});
  Outcome a, b;
  engine::Task first = FetchInto(a, "/ui");
  engine::Task second = FetchInto(b, "/ui");
  ASSERT_TRUE(Run(first));
  // This task is stepped only after the first has ended, so it must still learn of a failure that
  // is already over.
  ASSERT_TRUE(Run(second)) << "the waiter does not wait for ever";
  EXPECT_EQ(a.errors.size(), 1u);
  EXPECT_EQ(b.errors.size(), 1u);
}

TEST_F(Fetch, NamesOutsideThePackAndNoNetwork) {
  Outcome outside;
  // The name lacks the pack's own prefix, so it is refused before a request is made; the empty
  // request list at the end confirms it.
  engine::Task task = sub->PreloadAssetBundleTask(
      "otherpack_ui", server.Url("/x"), {}, {}, [&outside](const std::string& e) { outside.errors.push_back(e); }, true,
      0, true, false);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(outside.errors, std::vector<std::string>{"Not support assetbundle name: otherpack_ui"});
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  Outcome offline;
  // The network is back before the task is stepped, yet the fetch must fail: reachability is read
  // during the call that makes the task. Restoring it before the assertions also keeps a failed
  // one from leaving the network off.
  engine::Task none = FetchInto(offline, "/ui");
  engine::Network::SetReachability(engine::NetworkReachability::LAN);
  ASSERT_TRUE(Run(none));
  EXPECT_EQ(offline.errors, std::vector<std::string>{"NetworkReachability.NotReachable : mypack_ui"});
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(Fetch, ADeferredLoadFetchesWhatIsMissingAndEveryWayEnds) {
  server.Answer("/AssetBundle/mypack/mypack_ui", {.status = 200, .body = uiBytes});
  // The manager fetches from its own folder; here the files come from the server.
  auto loaded = sub->LoadAssetDeferred<TextAsset>("assets/mypack/ui/icon.txt", {}, 0);
  // Settled covers both resolved and rejected. With an empty prompt there is nobody to ask about a
  // retry, so the failed fetch has to settle the result by itself.
  ASSERT_TRUE(Until([&] { return loaded->settled(); }));
  // The fetch of a file path that is not there fails: the result is rejected, not left open.
  EXPECT_TRUE(loaded->rejected());

  int prompts = 0;
  // The answer is given from inside the prompt, before it returns, so the load must cope with an
  // immediate reply. After a refusal it must not ask again, hence the single prompt.
  const PackManagerBase::RetryPrompt decline = [&prompts](std::function<void(bool)> answer) {
    ++prompts;
    answer(false);
  };
  auto declined = sub->LoadAssetDeferred<TextAsset>("assets/mypack/ui/icon.txt", decline, 0);
  ASSERT_TRUE(Until([&] { return declined->settled(); }));
  EXPECT_TRUE(declined->rejected());
  EXPECT_EQ(prompts, 1);
  EXPECT_TRUE(AssetBundleSubGameManager::ClassWide().OnClickRetry) << "the first prompt is kept";
  int otherPrompts = 0;
  sub->LoadAssetDeferred<TextAsset>("assets/mypack/ui/none.txt", [&otherPrompts](std::function<void(bool)>) { ++otherPrompts; }, 0);
  // Calling the kept prompt by hand raises prompts and not otherPrompts, which shows whose
  // function the class holds.
  AssetBundleSubGameManager::ClassWide().OnClickRetry([](bool) {});
  EXPECT_EQ(otherPrompts, 0) << "a later prompt does not replace the kept one";

  // No frame is stepped before the check: an asset missing from the table is rejected by the time
  // the call returns.
  auto unknown = sub->LoadAssetDeferred<TextAsset>("assets/mypack/ui/none.txt", {}, 0);
  EXPECT_EQ(unknown->error(), "can NOT find asset's assetbundles:assets/mypack/ui/none.txt");
  // mypack_common is still in the data folder, so the result is resolved at once, without a fetch.
  auto local = sub->LoadAssetDeferred<TextAsset>("assets/mypack/common/font.txt", {}, 0);
  ASSERT_TRUE(local->resolved());
  EXPECT_EQ((*local->value())->text(), "glyphs");
}

// These tests need no pack; they give the downloader plain requests.
class Queue : public ManagerTest {
 protected:
  // Makes a request without sending it; sending is left to the queue.
  static std::shared_ptr<WebRequest> Request(const std::string& url) { return WebRequest::Get(url, 5, 60); }
  test_support::LoopbackServer server;
};

TEST_F(Queue, TheNewestStartsFirstNoMoreThanTwoRunAndClearAllAbortsThem) {
  // The answers are set never to finish, so a started request keeps its place until it is aborted.
  for (const char* path : {"/a", "/b", "/c"}) server.Answer(path, {.status = 200, .body = "x", .never = true});
  engine::GameObject* host = engine::World::CreateObject("Host");
  auto* runner = host->AddComponent<engine::Component>();
  AssetBundleTaskDownloader queue;
  engine::TaskRunner::Start(queue.Run(runner), runner);
  std::vector<AssetBundleTaskDownloader::Entry> entries;
  // Entries are stored in the order they were added, so entries[0] is /a and entries[2] is /c, the
  // newest.
  for (const char* path : {"/a", "/b", "/c"}) entries.push_back(queue.SetGlimmerWebRequest(path, Request(server.Url(path)), false));
  harness.Frames(1);
  // Waiting for the server to see /c before the next frame is stepped makes the order of arrival
  // certain.
  ASSERT_TRUE(server.WaitForRequests(1));
  EXPECT_EQ(server.Received()[0].path, "/c");
  harness.Frames(1);
  ASSERT_TRUE(server.WaitForRequests(2));
  EXPECT_EQ(server.Received()[1].path, "/b");
  harness.Frames(10);
  // Three entries were added but the count is 2: it covers running requests, not waiting ones. The
  // ten frames give /a ample chance to start wrongly.
  EXPECT_EQ(queue.Count(), 2);
  EXPECT_FALSE(entries[0]->request->sent()) << "A waits while two run";

  queue.ClearAll();
  EXPECT_EQ(queue.Count(), 0);
  // The server never answered, so the request is done only because aborting it counts as done.
  EXPECT_TRUE(entries[2]->request->isDone());
  EXPECT_TRUE(entries[1]->request->isDone());
  EXPECT_FALSE(entries[0]->request->sent()) << "a queued entry is dropped, its request never sent";
  EXPECT_FALSE(queue.ContainsTask("/a"));
}

TEST_F(Queue, EntriesKeepTheirFirstRequestAndLeaveWhenRemoved) {
  AssetBundleTaskDownloader queue;
  auto first = Request(server.Url("/a"));
  auto second = Request(server.Url("/a"));
  auto entry = queue.SetGlimmerWebRequest("/a", first, true);
  // The path is the key: a second request for it returns the existing entry.
  EXPECT_EQ(queue.SetGlimmerWebRequest("/a", second, true), entry);
  EXPECT_EQ(entry->request, first);
  EXPECT_TRUE(second->isDone()) << "the second request is aborted";
  EXPECT_FALSE(queue.ContainsTask("/a")) << "no task yet";
  // An entry with a request is not yet a task; ContainsTask turns true only once a task is queued
  // under the path.
  queue.QueueTask("/a", engine::Task{}, true);
  EXPECT_TRUE(queue.ContainsTask("/a"));
  queue.RemoveTask("/a");
  EXPECT_FALSE(queue.ContainsTask("/a"));
  EXPECT_TRUE(first->isDone()) << "removed before it was done: aborted";
  ErrorLog log;
  EXPECT_EQ(queue.GetTask("/a"), nullptr);
  EXPECT_TRUE(log.Has("not contains task: /a"));
}

}  // namespace
