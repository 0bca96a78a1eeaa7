/*
 * Checks downloads from the first request to the finished file, above all what remains after a
 * failure and how the next run uses it. A run writes to a .download file and puts it in the
 * target's place only after the end check. A run that breaks off may leave the received bytes with
 * a trailer holding the served file's time; the next run asks whether the file has changed since,
 * and then requests the rest. Further tests cover Abort, Cancel and restarts from another thread's
 * point of view, the trailer format and the choice of address.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "content/download/download_file_calls.h"
#include "content/download/url_verifier.h"
#include "tests/content/download/download_fixture.h"

namespace {

const std::string kPath = "/files/file.bin";

TEST_F(DownloadTest, AFreshDownload) {
  const std::string body = Bytes(1500, 1);
  server.Publish(kPath, body, Time(1));
  WebRequestDownload download(url());
  Seen seen;
  ASSERT_TRUE(Run(download, seen));
  EXPECT_EQ(download.errorCode(), Code::None);
  EXPECT_EQ(Read(target()), body);
  EXPECT_FALSE(std::filesystem::exists(temp()));
  EXPECT_EQ(download.totalSize(), 1500);
  const auto requests = server.ReceivedFor(kPath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].header("If-Modified-Since"), "");
  // Asks for the file uncompressed, so that lengths and byte offsets refer to the file itself.
  EXPECT_EQ(requests[0].header("Accept-Encoding"), "identity");
  const auto updates = seen.Updates();
  ASSERT_FALSE(updates.empty());
  // The last update is left out: it carries no bytes and just reports the end, with progress 1 and
  // the run already done.
  for (std::size_t i = 0; i + 1 < updates.size(); ++i) EXPECT_LE(updates[i].bytes, 1024);
  EXPECT_EQ(updates.back().bytes, 0);
  EXPECT_EQ(updates.back().progress, 1.0f);
  EXPECT_TRUE(updates.back().doneAtTheTime);
  EXPECT_TRUE(seen.Errors().empty());
}

TEST_F(DownloadTest, AnInterruptedDownloadResumesToTheServedFile) {
  const std::string body = Bytes(200000, 2);
  server.Publish(kPath, body, Time(2));
  // The fault applies to one request, so the second run meets a healthy server.
  server.Fault(kPath, {.dropAfter = 600, .times = 1});
  WebRequestDownload download(url());
  Seen first;
  ASSERT_TRUE(Run(download, first));
  EXPECT_EQ(download.errorCode(), Code::DownloadError);
  EXPECT_FALSE(std::filesystem::exists(target()));
  const std::string kept = Read(temp());
  // 600 body bytes and the 32 characters of the trailer make 632.
  ASSERT_EQ(kept.size(), 600u + 32u);
  EXPECT_EQ(kept.substr(0, 600), body.substr(0, 600));
  EXPECT_EQ(kept.substr(600), ContentDownload::TrailerOf(Time(2)));
  EXPECT_EQ(first.Errors(), std::vector<Code>{Code::DownloadError});

  Seen second;
  ASSERT_TRUE(Run(download, second));
  EXPECT_EQ(download.errorCode(), Code::None);
  EXPECT_EQ(CryptUtils::Md5FromFile(target()), CryptUtils::Md5(AsBytes(body)));
  EXPECT_FALSE(std::filesystem::exists(temp()));
  const auto requests = server.ReceivedFor(kPath);
  // One request from the first run and two from the second: a conditional one, answered 304
  // because the file is unchanged, and then the ranged one for the rest.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].header("If-Modified-Since"), test_support::StaticFileServer::HttpDate(Time(2)));
  EXPECT_EQ(requests[1].header("Range"), "");
  EXPECT_EQ(requests[2].header("Range"), "bytes=600-");
  // If-Range makes the server send the whole file if it has changed in the meantime, instead of a
  // piece that does not fit the kept bytes.
  EXPECT_EQ(requests[2].header("If-Range"), test_support::StaticFileServer::HttpDate(Time(2)));
  EXPECT_EQ(download.totalSize(), 200000);
  // Kept bytes count towards progress, so the first piece of 1024 bytes gives 1624 / 200000, about
  // 0.008, and not 1024 / 200000.
  EXPECT_NEAR(second.Updates().front().progress, (600.0f + 1024.0f) / 200000.0f, 1e-6);
}

TEST_F(DownloadTest, AKeptFileOfTheWholeLengthIsFetchedAgainInTheSameRun) {
  const std::string body = Bytes(3000, 3);
  server.Publish(kPath, body, Time(3));
  Keep(body, Time(3));  // every byte kept: the ranged request is answered 416
  WebRequestDownload download(url());
  Seen seen;
  ASSERT_TRUE(Run(download, seen));
  EXPECT_EQ(download.errorCode(), Code::None);
  EXPECT_EQ(Read(target()), body);
  const auto requests = server.ReceivedFor(kPath);
  // The requests are the conditional one, the range from byte 3000, which lies past the end, and a
  // plain one. The last carries neither header, since the kept bytes have been given up by then.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].header("Range"), "bytes=3000-");
  EXPECT_EQ(requests[2].header("Range"), "");
  EXPECT_EQ(requests[2].header("If-Modified-Since"), "");
}

TEST_F(DownloadTest, AFileChangedOnTheServerNeverGivesAMixedFile) {
  const std::string old = Bytes(50000, 4);
  const std::string changed = Bytes(40000, 5);
  {
    // Changed between two runs: the conditional request brings the whole new file.
    server.Publish(kPath, changed, Time(6));
    Keep(old.substr(0, 1000), Time(4));
    WebRequestDownload download(url());
    Seen seen;
    ASSERT_TRUE(Run(download, seen));
    EXPECT_EQ(download.errorCode(), Code::None);
    EXPECT_EQ(Read(target()), changed);
    // The first piece of a fresh start is at most 1024 / 40000, about 0.026. Continuing after the
    // kept 1000 bytes would give about 0.051.
    EXPECT_LT(seen.Updates().front().progress, 0.03f);  // from the start, not from 1000
  }
  // The first part left the changed file here, which would satisfy the check of the second part
  // without a download.
  std::filesystem::remove(target());
  {
    // Changed between the 304 and the ranged request: If-Range brings it whole.
    server.Publish(kPath, old, Time(4));
    Keep(old.substr(0, 1000), Time(4));
    // The hook swaps the file when the ranged request arrives, after the conditional one was
    // answered 304 for the old file.
    server.OnRequest([&](const test_support::ReceivedRequest& request) {
      if (!request.header("Range").empty()) server.Publish(kPath, changed, Time(7));
    });
    WebRequestDownload download(url());
    Seen seen;
    ASSERT_TRUE(Run(download, seen));
    // The hook refers to locals of this test, while the server lives on in the fixture, so it is
    // taken away before they go.
    server.OnRequest({});
    EXPECT_EQ(download.errorCode(), Code::None);
    EXPECT_EQ(Read(target()), changed);
  }
}

TEST_F(DownloadTest, ARangedAnswerThatDoesNotContinueTheKeptBytesStartsAgain) {
  // A server that ignores If-Range and the range start: its 206 begins at byte 0.
  const std::string body = Bytes(5000, 6);
  server.Publish(kPath, body, Time(8));
  Keep(body.substr(0, 1000), Time(8));
  server.OnRequest([&](const test_support::ReceivedRequest& request) {
    if (request.header("Range") == "bytes=1000-") server.Fault(kPath, {.status = 0, .times = -1});
  });
  WebRequestDownload download(url());
  Seen seen;
  ASSERT_TRUE(Run(download, seen));
  server.OnRequest({});
  EXPECT_EQ(download.errorCode(), Code::None);
  EXPECT_EQ(Read(target()), body);
}

TEST_F(DownloadTest, TheErrorTableWithTheFateOfTheKeptBytes) {
  struct Case {
    std::string name;
    test_support::FileFault fault;
    std::string served;  // published before the run; empty: none
    bool keepBefore;     // a resume point exists before the run
    Code code;
    bool kept;           // the resume point is still there afterwards
  };
  const std::string body = Bytes(40000, 7);  // more than the server's first piece
  // The resume point goes when the server's answer makes it useless, as with an error status or an
  // unexpected 304. It stays when the connection just fell silent or broke, since the bytes may
  // still be good. The 304 row answers both requests that way: the conditional one expects it, the
  // ranged one does not.
  const Case cases[] = {
      {"404", {.status = 404}, body, true, Code::NotFound, false},
      {"403", {.status = 403}, body, true, Code::Forbidden, false},
      {"500", {.status = 500}, body, true, Code::NoResponse, false},
      {"no head in time", {.holdForever = true}, body, true, Code::TimeOut, true},
      {"304 to the ranged request", {.status = 304}, body, true, Code::Abort, false},
      {"content length 0", {}, "", false, Code::UnmatchedLength, false},
      {"connection dropped after 2500 bytes", {.dropAfter = 2500}, body, false, Code::DownloadError, true},
      {"stall in the body", {.pace = std::chrono::seconds(30)}, body, false, Code::DownloadError, true},
  };
  // Half a second keeps the two waiting cases short and is far below the 30 s pace of the stalled
  // body. The fixture's TearDown restores the old limits.
  WebRequestDownload::limits = {.responseSeconds = 0.5, .stallSeconds = 0.5};
  for (const Case& c : cases) {
    // Removes target and resume point of the case before, so the checks on existing files speak
    // for this case alone.
    std::filesystem::remove_all(root());
    server.Publish(kPath, c.served, Time(9));
    server.Fault(kPath, c.fault);
    if (c.keepBefore) Keep(body.substr(0, 100), Time(9));
    WebRequestDownload download(url());
    Seen seen;
    ASSERT_TRUE(Run(download, seen)) << c.name;
    EXPECT_EQ(download.errorCode(), c.code) << c.name;
    EXPECT_EQ(seen.Errors(), std::vector<Code>{c.code}) << c.name;
    EXPECT_FALSE(std::filesystem::exists(target())) << c.name;
    EXPECT_EQ(std::filesystem::exists(temp()), c.kept) << c.name;
    if (c.kept && c.keepBefore) {
      // A run that got no answer leaves the earlier resume point as it was, byte for byte.
      EXPECT_EQ(Read(temp()), body.substr(0, 100) + ContentDownload::TrailerOf(Time(9))) << c.name;
    } else if (c.kept) {
      // The bytes received and the answer's time: a valid resume point.
      const std::string kept = Read(temp());
      // More than 32 bytes means that at least one body byte was kept in front of the trailer.
      ASSERT_GT(kept.size(), 32u) << c.name;
      EXPECT_EQ(kept.substr(kept.size() - 32), ContentDownload::TrailerOf(Time(9))) << c.name;
      EXPECT_EQ(kept.substr(0, kept.size() - 32), body.substr(0, kept.size() - 32)) << c.name;
    }
    server.Heal(kPath);
  }
}

TEST_F(DownloadTest, AChunkedAnswerHasNoLengthToCheck) {
  const std::string body = Bytes(70000, 8);
  server.Publish(kPath, body, Time(10));
  server.Fault(kPath, {.chunked = true});
  WebRequestDownload download(url());
  Seen seen;
  ASSERT_TRUE(Run(download, seen));
  EXPECT_EQ(download.errorCode(), Code::None);
  EXPECT_EQ(Read(target()), body);
  const auto updates = seen.Updates();
  // Without a total there is nothing to divide by, so progress stays 0 until the last update sets
  // it to 1.
  for (std::size_t i = 0; i + 1 < updates.size(); ++i) EXPECT_EQ(updates[i].progress, 0.0f);
  EXPECT_EQ(updates.back().progress, 1.0f);
}

TEST_F(DownloadTest, ATargetThatFailsTheEndCheckNeverReplacesAGoodOne) {
  // The old target must survive because the new file is checked before it takes that place. An
  // empty answer fails the check, and its temporary file is removed.
  Write(target(), "good old file");
  server.Publish(kPath, "", Time(11));
  WebRequestDownload download(url());
  Seen seen;
  ASSERT_TRUE(Run(download, seen));
  EXPECT_EQ(download.errorCode(), Code::UnmatchedLength);
  EXPECT_EQ(Read(target()), "good old file");
  EXPECT_FALSE(std::filesystem::exists(temp()));
}

TEST_F(DownloadTest, AFullDiskEndsTheRun) {
  server.Publish(kPath, Bytes(20000, 9), Time(12));
  // Static, so the lambda below can use it without a capture. It is set separately because a
  // static is initialised just once, even if the test is repeated in one process.
  static std::atomic<long> allowed;
  allowed = 5000;
  auto& calls = DownloadFileSystemCalls();
  const auto real = calls.pwrite;
  calls.pwrite = [](int fd, const void* data, size_t size, off_t offset) -> ssize_t {
    // fetch_sub returns the value before the subtraction, and it subtracts on failure too. With
    // writes of 1024 bytes, four succeed and leave 904; the fifth fails and takes the counter to
    // -120, so the 32 bytes of the trailer are refused as well.
    if (allowed.fetch_sub(static_cast<long>(size)) < static_cast<long>(size)) {
      errno = ENOSPC;
      return -1;
    }
    return ::pwrite(fd, data, size, offset);
  };
  WebRequestDownload download(url());
  Seen seen;
  const bool ended = Run(download, seen);
  // Restored before the assertions, since a failing ASSERT leaves the function at once and later
  // tests would keep the full disk.
  calls.pwrite = real;
  ASSERT_TRUE(ended);
  EXPECT_EQ(download.errorCode(), Code::SpaceNotEnough);
  EXPECT_FALSE(std::filesystem::exists(target()));
  // Not even the trailer fits, so nothing is left to resume from.
  EXPECT_FALSE(std::filesystem::exists(temp()));
}

TEST_F(DownloadTest, ResumePointsThatDoNotReadBackStartFromZero) {
  const std::string body = Bytes(2000, 10);
  server.Publish(kPath, body, Time(13));
  // The three files hold a digit trailer that gives no usable time, fewer bytes than a trailer
  // needs, and real body bytes before a trailer that is not a number. In each case the kept file
  // is ignored, so no conditional header is sent.
  for (const std::string& kept : {std::string(32, '7'), std::string("short"), body.substr(0, 500) + std::string(32, 'x')}) {
    Write(temp(), kept);
    WebRequestDownload download(url());
    Seen seen;
    ASSERT_TRUE(Run(download, seen));
    EXPECT_EQ(download.errorCode(), Code::None);
    EXPECT_EQ(Read(target()), body);
    EXPECT_EQ(server.Received().back().header("If-Modified-Since"), "");
  }
}

TEST_F(DownloadTest, AStaleCompletionAfterAbortChangesNothing) {
  server.Publish(kPath, Bytes(1000, 11), Time(14));
  server.Fault(kPath, {.holdHead = std::chrono::milliseconds(300), .times = 1});
  WebRequestDownload download(url());
  Seen seen;
  download.Start(root().string(), "file.bin", 0, Recorder(seen), ErrorRecorder(seen), 0);
  // Waits until the server has the request, so that Abort meets a run in flight and not one that
  // has yet to begin.
  ASSERT_TRUE(WaitFor([&] { return server.Received().size() == 1; }));
  download.Abort();
  // Checked without waiting: Abort ends the run before it returns, although the answer is still
  // held back.
  EXPECT_TRUE(download.isDone());
  EXPECT_EQ(download.errorCode(), Code::Abort);
  // The held answer goes out later and finds no run waiting for it.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(download.errorCode(), Code::Abort);
  EXPECT_EQ(seen.Errors(), std::vector<Code>{Code::Abort});
  EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST_F(DownloadTest, ANewStartAbortsTheRunStillReading) {
  const std::string body = Bytes(300000, 12);
  server.Publish(kPath, body, Time(15));
  // Slows down the first request alone, so the first run is still reading when the second starts
  // and the second finishes quickly.
  server.Fault(kPath, {.pace = std::chrono::milliseconds(50), .times = 1});
  WebRequestDownload download(url());
  Seen before, after;
  download.Start(root().string(), "file.bin", 0, Recorder(before), ErrorRecorder(before), 0);
  ASSERT_TRUE(WaitFor([&] { return !before.Updates().empty(); }));
  download.Start(root().string(), "file.bin", 0, Recorder(after), ErrorRecorder(after), 0);
  // No wait is needed here: the second Start returns after the old run has reported its abort. The
  // new run's own record stays free of errors.
  EXPECT_EQ(before.Errors(), std::vector<Code>{Code::Abort});
  ASSERT_TRUE(WaitFor([&] { return download.isDone(); }));
  EXPECT_EQ(download.errorCode(), Code::None);
  EXPECT_TRUE(after.Errors().empty());
  EXPECT_EQ(Read(target()), body);
}

TEST_F(DownloadTest, AbortAndCancelAtRandomPointsNeverHang) {
  const std::string body = Bytes(600000, 13);
  server.Publish(kPath, body, Time(16));
  server.Fault(kPath, {.pace = std::chrono::milliseconds(2)});
  std::mt19937 random(99);
  WebRequestDownload download(url());
  for (int round = 0; round < 24; ++round) {
    // The callbacks hold a reference to this record, which ends with the round, so the wait below
    // must see the run done before the next round begins.
    Seen seen;
    download.Start(root().string(), "file.bin", 0, Recorder(seen), ErrorRecorder(seen), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
    if (random() % 2 == 0) {
      download.Abort();
      // Abort is finished on return. Cancel may leave the ending to the reading side, which is why
      // the common wait follows.
      EXPECT_TRUE(download.isDone()) << round;
    } else {
      download.Cancel();
    }
    ASSERT_TRUE(WaitFor([&] { return download.isDone(); }, std::chrono::seconds(5))) << round;
    // A run reports at most one error, even when the stop comes at the same moment as its natural
    // end.
    EXPECT_LE(seen.Errors().size(), 1u) << round;
  }
  server.Heal(kPath);
  Seen last;
  // After 24 broken runs the same object must still deliver the whole file, whatever resume point
  // the last of them left.
  ASSERT_TRUE(Run(download, last));
  EXPECT_EQ(download.errorCode(), Code::None);
  EXPECT_EQ(CryptUtils::Md5FromFile(target()), CryptUtils::Md5(AsBytes(body)));
}

TEST_F(DownloadTest, CancelKeepsWhatWasReceived) {
  const std::string body = Bytes(400000, 14);
  server.Publish(kPath, body, Time(17));
  server.Fault(kPath, {.pace = std::chrono::milliseconds(20), .times = 1});
  WebRequestDownload download(url());
  Seen seen;
  download.Start(root().string(), "file.bin", 0, Recorder(seen), ErrorRecorder(seen), 0);
  // Three updates make sure that some body has arrived, so there is something to keep.
  ASSERT_TRUE(WaitFor([&] { return seen.Updates().size() >= 3; }));
  download.Cancel();
  ASSERT_TRUE(WaitFor([&] { return download.isDone(); }));
  EXPECT_EQ(download.errorCode(), Code::Cancel);
  const std::string kept = Read(temp());
  ASSERT_GT(kept.size(), 32u);
  // The trailer holds the time from the server's answer, so a later run can resume from these
  // bytes as after a dropped connection.
  EXPECT_EQ(kept.substr(kept.size() - 32), ContentDownload::TrailerOf(Time(17)));
  // Without a reading run, Cancel only marks the download done.
  WebRequestDownload idle(url());
  idle.Cancel();
  EXPECT_TRUE(idle.isDone());
  EXPECT_EQ(idle.errorCode(), Code::None);
}

TEST_F(DownloadTest, StartsThatCannotMakeARequest) {
  WebRequestDownload notHttp("ftp://127.0.0.1/");
  Seen seen;
  ASSERT_TRUE(Run(notHttp, seen));
  EXPECT_EQ(notHttp.errorCode(), Code::NoResponse);
  WebRequestDownload noName(url());
  // Without a file name the run is over when Start returns, so no wait follows. The empty
  // callbacks show that a caller may leave them out even when the run fails.
  noName.Start(root().string(), "", 0, {}, {}, 0);
  EXPECT_TRUE(noName.isDone());
  EXPECT_EQ(noName.errorCode(), Code::NoResponse);
}

TEST_F(DownloadTest, TheYieldingFormEndsWithTheRun) {
  server.Publish(kPath, Bytes(3000, 15), Time(18));
  WebRequestDownload download(url());
  // The returned task ends when the download does, success or not, so the error code is still
  // checked afterwards.
  ASSERT_TRUE(RunTask(download.StartYield(root().string(), "file.bin", 0, {}, {}, 0)));
  EXPECT_EQ(download.errorCode(), Code::None);
  EXPECT_EQ(FileHelper::GetFileSize(target().string()), 3000);
}

TEST(ContentDownloadTrailer, TicksRoundTrip) {
  const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
  const std::string trailer = ContentDownload::TrailerOf(when);
  EXPECT_EQ(trailer.size(), 32u);
  // The number counts steps of 100 ns from the start of year 1. 1970 lies 621355968000000000 steps
  // in, and 1700000000 s add 17000000000000000, which gives 638355968000000000; zeros in front
  // fill it up to 32 characters.
  EXPECT_EQ(trailer, "00000000000000638355968000000000");
  EXPECT_EQ(ContentDownload::TimeOfTrailer(trailer), when);
  // Refused are a character that is no digit, a wrong length, and 32 digits whose number is too
  // large for a time.
  EXPECT_FALSE(ContentDownload::TimeOfTrailer("0000000000000063835596800000000x"));
  EXPECT_FALSE(ContentDownload::TimeOfTrailer("123"));
  EXPECT_FALSE(ContentDownload::TimeOfTrailer(std::string(32, '9')));
}

TEST(URLVerifierTest, ChoosesTheFirstWithoutAsking) {
  URLVerifier none({});
  none.Start();
  // With no address to choose from, Start finishes at once and the result is empty.
  EXPECT_TRUE(none.IsDone());
  EXPECT_EQ(none.URL(), "");

  URLVerifier two({"http://127.0.0.1:9/a/", "http://127.0.0.1:9/b/"});
  two.Start();
  ASSERT_TRUE(WaitFor([&] { return two.IsDone(); }));
  EXPECT_EQ(two.URL(), "http://127.0.0.1:9/a/");
  // Abort also takes back a choice already made, so URL() must be read before it.
  two.Abort();
  EXPECT_TRUE(two.IsDone());
  EXPECT_EQ(two.URL(), "");
}

}  // namespace
