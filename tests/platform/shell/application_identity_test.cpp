/*
 * Applies the game's identity from Settings/ApplicationSettings.json under the resource root to
 * engine::Application, first with the shipped assets and then with incomplete files in a temporary
 * folder. Each test starts from a known identity, so a refused file can be seen to leave both
 * fields alone.
 */
#include "platform/shell/application_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources.h"
#include "engine/time.h"
#include "tests/engine/temp_dir.h"

namespace {

class ApplicationIdentityTest : public testing::Test {
 protected:
  void SetUp() override { engine::Application::SetIdentity("before", "0"); }
  // Root and cache are shared state that outlives a test, so both are put back.
  void TearDown() override {
    engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/assets");
    engine::Resources::ClearCache();
  }
};

TEST_F(ApplicationIdentityTest, TheShippedSettingsNameThisGame) {
  engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/assets");
  ASSERT_TRUE(ApplyApplicationIdentity());
  EXPECT_EQ(engine::Application::Identifier(), "com.morvel.brivanta");
  EXPECT_EQ(engine::Application::Version(), "1.1.3");
}

TEST_F(ApplicationIdentityTest, AnIncompleteIdentityChangesNothing) {
  for (const char* text : {"", R"({"identifier": "com.example.game"})", R"({"identifier": "x", "version": 3})",
                           R"({"identifier": "", "version": "1.0"})", "[1, 2]"}) {
    SCOPED_TRACE(text);
    TempDir root;
    std::filesystem::create_directories(root.path() / "Settings");
    // The empty text writes no file, which makes it the missing-file case.
    if (*text) std::ofstream(root.path() / "Settings" / "ApplicationSettings.json") << text;
    engine::Resources::SetRoot(root.path());
    // Without this, a pass could be answered from an earlier pass's file.
    engine::Resources::ClearCache();
    EXPECT_FALSE(ApplyApplicationIdentity());
    EXPECT_EQ(engine::Application::Identifier(), "before");
    EXPECT_EQ(engine::Application::Version(), "0");
  }
}

}  // namespace
