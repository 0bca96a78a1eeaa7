/*
 * Follows streamed downloads through their callbacks, which run on a worker thread: the head
 * first, then pieces of data, then one end report. A log guarded by a mutex collects these reports
 * and wakes the test at the end. The tests cover the order of the reports, ranges, the time limit
 * on the head, and what abort and disposal promise about later callbacks. A log must outlive the
 * stream that reports to it, so tests declare the log first and the stream after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/http.h"
#include "tests/support/loopback_server.h"

using engine::Http;
using engine::HttpErrorKind;
using test_support::LoopbackServer;

namespace {

// Collects what a streaming download reports, from the worker thread.
class StreamLog {
 public:
  // The callbacks hold a plain pointer to this log, so it must stay in place and alive until the
  // stream is gone.
  engine::HttpStreamCallbacks Callbacks() {
    return {.onHeaders = [this](const engine::HttpResponseHead& head) { Note("head", head); },
            .onData = [this](std::string_view bytes) { AddData(bytes); },
            .onEnd = [this](const engine::HttpStreamEnd& end) { Finish(end); }};
  }
  // The predicate makes an end that came before this call count at once and ignores spurious
  // wake-ups. The result is false if the limit passes without an end.
  bool WaitForEnd(std::chrono::milliseconds limit = test_support::kThreadWaitLimit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return ended_; });
  }
  // The accessors return copies made under the lock, so a test can compare them while the worker
  // may still be writing.
  std::vector<std::string> events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  engine::HttpResponseHead head() {
    std::lock_guard lock(mutex_);
    return head_;
  }
  std::string data() {
    std::lock_guard lock(mutex_);
    return data_;
  }
  engine::HttpStreamEnd end() {
    std::lock_guard lock(mutex_);
    return end_;
  }
  // Runs on the worker thread and is read without the lock, so it has to be set before the stream
  // is started.
  std::function<void()> onFirstData;

 private:
  void Note(const char* what, const engine::HttpResponseHead& head) {
    std::lock_guard lock(mutex_);
    events_.push_back(what);
    head_ = head;
  }
  void AddData(std::string_view bytes) {
    bool first = false;
    {
      std::lock_guard lock(mutex_);
      // Neighbouring pieces are recorded as one "data" entry, because how a body is split up
      // depends on the network. 3000 bytes in one piece or in three give the same list of events.
      if (events_.empty() || events_.back() != "data") events_.push_back("data");
      first = data_.empty();
      data_.append(bytes);
    }
    // Called after the lock is released, so the hook may use this log's accessors or take another
    // lock without deadlocking on mutex_.
    if (first && onFirstData) onFirstData();
  }
  // Notified under the lock: the waiting test may destroy this log as soon as it wakes.
  void Finish(const engine::HttpStreamEnd& end) {
    std::lock_guard lock(mutex_);
    events_.push_back("end");
    end_ = end;
    ended_ = true;
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  engine::HttpResponseHead head_;
  std::string data_;
  engine::HttpStreamEnd end_;
  bool ended_ = false;
};

}  // namespace

TEST(HttpStream, ReportsHeadThenDataThenEnd) {
  LoopbackServer server;
  const std::string body(3000, 'p');
  server.Answer("/p001main", {.body = body, .headers = {{"Last-Modified", "Thu, 01 Jan 2026 08:30:05 GMT"}}});
  StreamLog log;

  auto stream = Http::Stream({.request = {.url = server.Url("/p001main"),
                                          .headers = {{"Accept-Encoding", "identity"}, {"Connection", "close"}}}},
                             log.Callbacks());

  ASSERT_TRUE(log.WaitForEnd());
  EXPECT_EQ(log.events(), (std::vector<std::string>{"head", "data", "end"}));
  EXPECT_EQ(log.head().status, 200);
  // The head gives the announced length, 3000, so a caller can know the size before the data
  // comes.
  EXPECT_EQ(log.head().contentLength, 3000);
  ASSERT_TRUE(log.head().lastModified.has_value());
  EXPECT_EQ(std::chrono::system_clock::to_time_t(*log.head().lastModified), 1767256205);
  EXPECT_EQ(log.data(), body);
  EXPECT_EQ(log.end().kind, HttpErrorKind::None);
  EXPECT_TRUE(stream->done());
  EXPECT_EQ(server.Received().at(0).header("Accept-Encoding"), "identity");
}

TEST(HttpStream, ErrorStatusesAndBodylessAnswersStillReportTheirHead) {
  LoopbackServer server;
  struct Case {
    int status;
    std::int64_t length;
  };
  // The 9 is the length of "not here!". The -1 marks the 304, which has no body, as a row whose
  // length is not checked.
  for (const Case c : {Case{404, 9}, Case{304, -1}, Case{403, 9}}) {
    SCOPED_TRACE(c.status);
    server.Answer("/f", {.status = c.status, .body = c.length > 0 ? "not here!" : ""});
    StreamLog log;
    auto stream = Http::Stream({.request = {.url = server.Url("/f")}}, log.Callbacks());
    ASSERT_TRUE(log.WaitForEnd());
    EXPECT_EQ(log.events().front(), "head");
    EXPECT_EQ(log.head().status, c.status);
    if (c.length > 0) {
      EXPECT_EQ(log.head().contentLength, c.length);
    }
    // A stream ends with None even for 403 and 404, unlike a buffered fetch, which reports kind
    // Http. Code using streams has to check the status in the head.
    EXPECT_EQ(log.end().kind, HttpErrorKind::None);
  }
}

TEST(HttpStream, RangedRequestGetsTheRest) {
  LoopbackServer server;
  server.Answer("/f", {.body = "0123456789"});
  StreamLog log;
  auto stream = Http::Stream({.request = {.url = server.Url("/f"), .range = engine::HttpRange{7}}}, log.Callbacks());
  ASSERT_TRUE(log.WaitForEnd());
  EXPECT_EQ(log.head().status, 206);
  // For a partial answer the length is that of the part: offset 7 to the end of ten bytes leaves
  // 3, not 10.
  EXPECT_EQ(log.head().contentLength, 3);
  EXPECT_EQ(log.data(), "789");
}

TEST(HttpStream, WatchdogFailsWhenNoHeaderArrives) {
  LoopbackServer server;
  server.Answer("/hold", {.never = true});
  StreamLog log;
  auto stream = Http::Stream({.request = {.url = server.Url("/hold")}, .headerTimeoutSeconds = 0.2}, log.Callbacks());
  ASSERT_TRUE(log.WaitForEnd());
  // No head is reported before a header timeout, so a consumer has to be ready for an end without
  // a head.
  EXPECT_EQ(log.events(), (std::vector<std::string>{"end"}));
  EXPECT_EQ(log.end().kind, HttpErrorKind::Timeout);
}

TEST(HttpStream, WatchdogLeavesALongBodyAlone) {
  LoopbackServer server;
  // The head comes at once; the body only after the watchdog's time has passed.
  server.Answer("/slow", {.body = "late body", .bodyHeld = true});
  StreamLog log;
  // Taken before the stream starts, so that sleeping until 1500 ms after it surely passes the 1
  // second header time, however long the steps between took.
  const auto started = std::chrono::steady_clock::now();
  auto stream = Http::Stream({.request = {.url = server.Url("/slow")}, .headerTimeoutSeconds = 1}, log.Callbacks());
  // The head must be out before the sleep, since the test is about a slow body and not about a
  // slow head.
  ASSERT_TRUE(server.WaitForHeldBody());
  std::this_thread::sleep_until(started + std::chrono::milliseconds(1500));
  server.ReleaseHeld();
  ASSERT_TRUE(log.WaitForEnd());
  EXPECT_EQ(log.end().kind, HttpErrorKind::None);
  EXPECT_EQ(log.data(), "late body");
}

TEST(HttpStream, AbortFromInsideACallbackEndsItWithoutAnEndReport) {
  LoopbackServer server;
  server.Answer("/big", {.body = std::string(1 << 20, 'b')});
  StreamLog log;
  std::unique_ptr<engine::HttpStream> stream;
  // Data may arrive on the worker before the assignment below has finished. The callback takes the
  // same mutex and so waits until the stream pointer is set.
  std::mutex streamMutex;
  log.onFirstData = [&] {
    std::lock_guard lock(streamMutex);
    stream->abort();
  };
  {
    std::lock_guard lock(streamMutex);
    stream = Http::Stream({.request = {.url = server.Url("/big")}}, log.Callbacks());
  }
  // Here running into the limit is the success: within 500 ms no end report may follow the abort.
  EXPECT_FALSE(log.WaitForEnd(std::chrono::milliseconds(500)));
  EXPECT_TRUE(stream->done());
  // The body is 1 << 20 = 1048576 bytes; receiving fewer shows that abort() also stopped the
  // delivery of data.
  EXPECT_LT(log.data().size(), std::size_t{1} << 20);
}

TEST(HttpStream, StreamsMayBeStartedFromWorkerThreads) {
  LoopbackServer server;
  server.Answer("/a", {.body = "A"});
  // Both vectors get their full size up front. A StreamLog holds a mutex and cannot be moved, and
  // each thread writes a slot of its own, so the slots need no lock.
  std::vector<StreamLog> logs(4);
  std::vector<std::unique_ptr<engine::HttpStream>> streams(logs.size());
  std::vector<std::thread> starters;
  for (std::size_t i = 0; i < logs.size(); ++i)
    starters.emplace_back([&, i] { streams[i] = Http::Stream({.request = {.url = server.Url("/a")}}, logs[i].Callbacks()); });
  // The joins must come before the logs are checked and the streams destroyed, because the starter
  // threads still write to the streams vector.
  for (auto& t : starters) t.join();
  for (auto& log : logs) {
    ASSERT_TRUE(log.WaitForEnd());
    EXPECT_EQ(log.data(), "A");
  }
}

TEST(HttpStream, DisposingWaitsForARunningCallbackAndNoneStartsAfter) {
  LoopbackServer server;
  server.Answer("/big", {.body = std::string(1 << 20, 'b')});
  std::atomic<bool> inCallback{false};
  std::atomic<int> callsAfterDispose{0};
  std::atomic<bool> disposed{false};
  std::promise<void> entered;
  std::atomic<bool> first{true};
  auto stream = Http::Stream(
      {.request = {.url = server.Url("/big")}},
      {.onData =
           [&](std::string_view) {
             if (disposed) ++callsAfterDispose;
             inCallback = true;
             // exchange() returns true for the first piece only. Setting the promise a second time
             // would throw, and the pause is needed just once.
             if (first.exchange(false)) {
               entered.set_value();
               // The pause keeps the callback running while the test calls reset(), which is the
               // overlap under test.
               std::this_thread::sleep_for(std::chrono::milliseconds(200));
             }
             inCallback = false;
           },
       .onEnd = [&](const engine::HttpStreamEnd&) { ++callsAfterDispose; }});
  ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
  stream.reset();
  // Set only after reset() has returned, so data calls that were still allowed while it waited are
  // not counted.
  disposed = true;
  EXPECT_FALSE(inCallback);  // what the callback uses may now be destroyed
  // Gives a callback that was wrongly left queued the time to run and be counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(callsAfterDispose, 0);
}
