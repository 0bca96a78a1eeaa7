/*
 * Pins down FileHelper's path rules, mostly on plain strings without touching the disk. The first
 * two tests cover cutting, joining and matching of names. The last one uses ContentFolders to
 * compare the folder getters with the folders the host hands out.
 */
#include <gtest/gtest.h>

#include "content/file/file_helper.h"
#include "tests/content/content_folders.h"

namespace {

TEST(FileHelperPaths, PathRules) {
  struct Case {
    std::string path, withoutExtension;
  };
  const Case cases[] = {
      {"Assets/Res/icon.png", "Assets/Res/icon"},
      // The last dot counts wherever it stands, inside a folder's name too.
      {"Assets/Res/pack.old/icon", "Assets/Res/pack"},
      {"Assets\\Res\\pack.old\\icon", "Assets\\Res\\pack"},
      {"a/b", "a/b"},
      {"a/b.tar.gz", "a/b.tar"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileHelper::GetPathWithoutExtension(c.path), c.withoutExtension) << c.path;

  // Backslashes are turned into slashes before the root is looked for, so the two spellings match.
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets/Resources/", "Assets\\Resources\\UI\\icon"), "UI/icon");
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets/Resources", "Assets/Resources/UI/icon"), "UI/icon");
  // A path outside the root comes back whole, not empty.
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets/Resources/", "Assets/Game/x"), "Assets/Game/x");
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets/Resources/", "Assets/Resources/"), "");
  // The last occurrence of the root counts.
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("res/", "res/a/res/b"), "b");

  EXPECT_EQ(FileHelper::CreateFileName("img", 7, ".png", 3), "img007.png");
  // The last argument is a minimum width: 7 is padded to 007, but 12345 keeps all its digits.
  EXPECT_EQ(FileHelper::CreateFileName("img", 12345, ".png", 3), "img12345.png");
  EXPECT_EQ(FileHelper::CreateFileName("img", 7, "", 0), "img7");
}

TEST(FileHelperPaths, IgnoreRules) {
  const std::vector<std::string> extensions{".meta", ""};
  EXPECT_TRUE(FileHelper::IsIgnoreFile("a/b/c.meta", extensions));
  EXPECT_FALSE(FileHelper::IsIgnoreFile("a/b/c.META", extensions));
  // The dot in the folder "b.d" does not count here, unlike in GetPathWithoutExtension.
  EXPECT_TRUE(FileHelper::IsIgnoreFile("a/b.d/c", extensions));  // no extension: ""
  EXPECT_FALSE(FileHelper::IsIgnoreFile("c.meta", {}));
  EXPECT_TRUE(FileHelper::IsIgnoreFolder("a/b/.git", {".git"}));
  // Just the last part of the path is compared, so a folder inside .git is not matched itself.
  EXPECT_FALSE(FileHelper::IsIgnoreFolder("a/.git/b", {".git"}));
  EXPECT_FALSE(FileHelper::IsIgnoreFolder("a/b", {}));
}

using FileHelperFolders = ContentFolders;

TEST_F(FileHelperFolders, FoldersComeFromTheHost) {
  EXPECT_EQ(FileHelper::GetWritableFolderPath("packs"), data().generic_string() + "/packs");
  EXPECT_TRUE(std::filesystem::is_directory(data() / "packs"));
  EXPECT_EQ(FileHelper::GetCachesFolderPath("c"), data().generic_string() + "/c");
  // This path ends in a slash while the two above do not, which matters to callers that append a
  // name.
  EXPECT_EQ(FileHelper::GetTemporaryFolderPath(), (dir() / "temporary").generic_string() + "/");
  EXPECT_EQ(Platform::STREAMING_ASSETS_PATH(), install().generic_string());
  EXPECT_EQ(Platform::PERSISTENT_DATA_PATH(), data().generic_string());
}

}  // namespace
