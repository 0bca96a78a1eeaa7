/*
 * Checks the ResourcesManager facade: how a path is rewritten for the built-in resources, which
 * sources the load pattern lets it ask, and which of pack, main app and built-in copy answers.
 * Files under dir()/"resources" act as the built-in ones, and a pack built into the install folder
 * supplies the rest. The load pattern is shared state that outlives a test, so the fixture clears
 * it at the end.
 */
#include <gtest/gtest.h>

#include "content/resources/resources_manager.h"
#include "tests/content/error_log.h"
#include "tests/content/managers/manager_fixture.h"

namespace {

class Facade : public ManagerTest {
 protected:
  void TearDown() override {
    ResourcesManager::SetLoadPattern(nullptr);
    ManagerTest::TearDown();
  }
  // Counts instead of finding, so that a manager made twice shows as 2. Gives 0 as long as there
  // is no "Boot" object.
  static int ChildrenNamed(const std::string& name) {
    engine::GameObject* boot = engine::World::Find("Boot");
    int count = 0;
    if (boot)
      for (const auto& child : boot->children()) count += child->name() == name ? 1 : 0;
    return count;
  }
};

TEST_F(Facade, BuiltInPathsLoseTheirExtensionAndTheResourcesFolder) {
  struct Case {
    std::string path, builtIn;
  };
  // "Assets/Resources/UI/icon.png" first loses ".png" and then everything up to and including
  // "Resources/", leaving UI/icon. Backslashes are turned first; the double slash of the sub-game
  // prefix stays.
  const Case cases[] = {
      {"Assets/Game//Audio/click.ogg", "Assets/Game//Audio/click"},
      {"Assets/Resources/UI/icon.png", "UI/icon"},
      {"Assets\\Resources\\UI\\icon.png", "UI/icon"},
      // The extension is cut at the last dot of the whole path, a folder's too.
      {"Assets/Resources/pack.v2/icon", "pack"},
      {"Audio/bg", "Audio/bg"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResourcesManager::BuiltInPath(c.path), c.builtIn) << c.path;
  EXPECT_EQ(ResourcesManager::SUBGAME_RESOURCES_DIRECTORY, "Assets/Game//");
  // The whole prefix, both slashes included, is exchanged for Assets/MainApp/.
  EXPECT_EQ(ResourcesManager::MainAppPath("Assets/Game//UI/a.txt"), "Assets/MainApp/UI/a.txt");
}

TEST_F(Facade, WithNoPackLaunchedTheBuiltInResourcesAnswer) {
  Write(dir() / "resources/UI/icon.txt", "built in");
  ErrorLog log;
  // The first load makes the managers. The relative path becomes Assets/Game//Audio/click, which
  // the built-in resources refuse.
  EXPECT_EQ(ResourcesManager::LoadByRelativePath<engine::AudioClip>("Audio/click.ogg"), nullptr);
  // Both managers are made once, under "Boot", and stay not ready.
  EXPECT_EQ(ChildrenNamed("AssetBundleManager"), 1);
  EXPECT_EQ(ChildrenNamed("AssetBundleSubGameManager"), 1);
  EXPECT_TRUE(log.Has("refused resource path \"Assets/Game//Audio/click\""));
  // Asked as .png and answered by icon.txt: the extension is gone before the look-up, and the
  // requested type decides.
  const auto icon = ResourcesManager::Load<TextAsset>("Assets\\Resources\\UI\\icon.png", false);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->text(), "built in");
  EXPECT_EQ(ChildrenNamed("AssetBundleManager"), 1);
  ResourcesManager::Load<TextAsset>("Assets/Resources/UI/icon.png", false);
  EXPECT_EQ(ChildrenNamed("AssetBundleManager"), 1);
  EXPECT_EQ(ChildrenNamed("AssetBundleSubGameManager"), 1);
  EXPECT_FALSE(AssetBundleManager::Instance()->IsReady());
}

TEST_F(Facade, TheLoadPatternSaysWhichSourcesAreAsked) {
  Write(dir() / "resources/UI/icon.txt", "built in");
  // This pattern has to come first: a pattern that asks the packs would make the managers, and the
  // check for no "Boot" object would fail.
  ResourcesManager::SetLoadPattern(std::make_shared<OriginalResourcesLoadPattern>());
  EXPECT_NE(ResourcesManager::Load<TextAsset>("Assets/Resources/UI/icon.txt", false), nullptr);
  EXPECT_EQ(engine::World::Find("Boot"), nullptr) << "with the built-in resources alone no manager is made";
  ResourcesManager::SetLoadPattern(std::make_shared<StreamingResourcesLoadPattern>());
  // The built-in file is still there, but this pattern does not ask for it, and there is no pack
  // to answer.
  EXPECT_EQ(ResourcesManager::Load<TextAsset>("Assets/Resources/UI/icon.txt", false), nullptr);
  ResourcesManager::SetLoadPattern(std::make_shared<AssetBundleLoadPattern>());
  EXPECT_EQ(ResourcesManager::Load<TextAsset>("Assets/Resources/UI/icon.txt", false), nullptr);
  ResourcesManager::SetLoadPattern(std::make_shared<DefaultLoadPattern>());
  EXPECT_NE(ResourcesManager::Load<TextAsset>("Assets/Resources/UI/icon.txt", false), nullptr);
}

TEST_F(Facade, TheTryLoadAsksTheSubGamePackOnly) {
  Write(dir() / "resources/Assets/Game/Audio/click.txt", "only built in");
  ErrorLog log;
  // With no pack launched the try variant logs and gives null instead of turning to another
  // source.
  EXPECT_EQ(ResourcesManager::TryLoadByRelativePath<TextAsset>("Audio/click.txt", false), nullptr);
  EXPECT_TRUE(log.Has("not ready, can not load"));
}

TEST_F(Facade, APackServesFirstAndASubGamePathFallsBackToTheMainApp) {
  ASSERT_TRUE(BuildPack(install() / "AssetBundle", "MainApp").ok);
  // Its text differs from the pack's "icon v5", so the text shows which source answered.
  Write(dir() / "resources/UI/Icon.txt", "built in");
  ASSERT_TRUE(LaunchMain());
  ASSERT_TRUE(AssetBundleManager::Instance()->IsReady());
  const auto icon = ResourcesManager::Load<TextAsset>("Assets/MainApp/UI/Icon.txt", false);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->text(), "icon v5");
  // The sub-game has no pack: its path is served from the main app's copy.
  const auto fallback = ResourcesManager::LoadByRelativePath<TextAsset>("UI/Icon.txt");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->text(), "icon v5");
  EXPECT_TRUE(PackManagerBase::ShouldFallbackFromMain("Assets/MainApp/UI/Icon.txt", "Assets/Game//UI/Icon.txt"));
}

}  // namespace
