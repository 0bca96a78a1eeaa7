/*
 * Builds a world from JSON against the fixture's server and steps the engine until the component
 * logs its finish line.
 */
#include <gtest/gtest.h>

#include "content/register_types.h"
#include "engine/harness.h"
#include "engine/world.h"
#include "tests/content/download/download_fixture.h"
#include "tests/content/error_log.h"

namespace {

using DownloadCheck = DownloadTest;

TEST_F(DownloadCheck, TheSceneComponentFetchesItsFileAndSaysSo) {
  RegisterContentTypes();
  server.Publish("/cdn/p001main", Bytes(5000, 21), Time(1));
  ErrorLog log;
  engine::Harness harness;
  engine::World::Instantiate(nlohmann::json::parse(
      R"({"name":"Check","components":[{"type":"WebRequestDownloadTest","baseUrl":")" + server.BaseUrl() + R"(cdn/"}]})"));
  const bool finished = harness.StepUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return log.Has("----Finished");
      },
      20000);
  // The world is cleared before the assertion because a failed ASSERT leaves the test at once.
  engine::World::Clear();
  ASSERT_TRUE(finished);
  EXPECT_EQ(FileHelper::GetFileSize((data() / "p001main").string()), 5000);
  // The finish line is itself logged as an error, so equality also shows that no other error came.
  EXPECT_EQ(log.lines, std::vector<std::string>{"----Finished"});
}

}  // namespace
