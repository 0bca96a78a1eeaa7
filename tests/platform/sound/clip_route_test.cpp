/*
 * Checks which route a sound clip is loaded through. RXSound2D::isLoadFromResources chooses for
 * LoadAudioClip between the built-in resources and a hook, while TryLoadAudioClip goes to a second
 * hook under either setting. Fakes in both hooks log the paths they are asked for, so the tests
 * can check the order of the search as well as its result.
 */
#include <gtest/gtest.h>

#include "tests/platform/sound/sound_fixture.h"

namespace {

class ClipRouteTest : public SoundTest {
 protected:
  // The facade as the content packs fill it in: records what it is asked, gives a clip
  // for one path.
  HookFake<engine::AudioClipRef(const std::string&)> load{
      PlatformHooks::LoadClipByRelativePath, [this](const std::string& path) { return Answer(asked, path); }};
  HookFake<engine::AudioClipRef(const std::string&)> tryLoad{
      PlatformHooks::TryLoadClipByRelativePath, [this](const std::string& path) { return Answer(tried, path); }};

  engine::AudioClipRef Answer(std::vector<std::string>& log, const std::string& path) {
    log.push_back(path);
    return path == served ? std::make_shared<engine::AudioClip>(path, "") : nullptr;
  }

  std::vector<std::string> asked, tried;
  // The single path the fakes answer with a clip. Until a test sets it, both paths tried for "bg"
  // come back null.
  std::string served;
};

TEST_F(ClipRouteTest, BeforeTheGameSceneClipsComeThroughTheFacadeOnly) {
  RXSound2D::isLoadFromResources = false;
  // The built-in "Audio/bg" exists, but the facade is the only route now.
  EXPECT_EQ(RXSound2D::LoadAudioClip("bg"), nullptr);
  // The language folder is tried first and the plain folder second, and both are tried before the
  // load gives up.
  EXPECT_EQ(asked, (std::vector<std::string>{"Audio/English/bg", "Audio/bg"}));

  // The first path still misses, so the clip has to come from the second.
  served = "Audio/bg";
  const auto clip = RXSound2D::LoadAudioClip("bg");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->path(), "Audio/bg");
}

TEST_F(ClipRouteTest, OnceSwitchedTheBuiltInResourcesServeAndTheFacadeIsNotAsked) {
  ASSERT_TRUE(RXSound2D::isLoadFromResources);
  EXPECT_NE(RXSound2D::LoadAudioClip("bg"), nullptr);
  EXPECT_TRUE(asked.empty());
}

TEST_F(ClipRouteTest, TheTryLoadAsksTheSubGamePackWhateverTheSwitch) {
  for (const bool fromResources : {true, false}) {
    RXSound2D::isLoadFromResources = fromResources;
    // Cleared for each pass, or the second would see four paths instead of its own two.
    tried.clear();
    EXPECT_EQ(RXSound2D::TryLoadAudioClip("bg"), nullptr) << fromResources;
    EXPECT_EQ(tried, (std::vector<std::string>{"Audio/English/bg", "Audio/bg"})) << fromResources;
  }
  EXPECT_TRUE(asked.empty());
}

}  // namespace
