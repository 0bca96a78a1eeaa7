/*
 * Checks three groups of static helpers: emptiness tests that take a collection or a pointer to
 * one, the digit string built from a date, and a directory move. The move runs on a real tree
 * under a temporary folder and is judged by reading the files back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "frame/common/extensions.h"
#include "tests/engine/temp_dir.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

using test_support::WriteMakingFolders;

// Yields an empty string when the file cannot be opened, so a file the move failed to bring over
// fails the comparison.
std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExtensionsTest, EmptinessOfMissingAndEmptyCollections) {
  const std::vector<int>* none = nullptr;
  const std::vector<int> empty, one{1};
  // A null pointer counts as empty, the same as a pointer to an empty vector.
  EXPECT_TRUE(Extensions::IsEmpty(none));
  EXPECT_TRUE(Extensions::IsEmpty(&empty));
  EXPECT_TRUE(Extensions::IsEmpty(empty));
  EXPECT_FALSE(Extensions::IsEmpty(one));
  EXPECT_FALSE(Extensions::IsNotEmpty(none));
  EXPECT_FALSE(Extensions::IsNotEmpty(empty));
  EXPECT_TRUE(Extensions::IsNotEmpty(&one));
}

TEST(ExtensionsTest, DateDigits) {
  EXPECT_EQ(Extensions::GetOstrelDateString({2024, 3, 5, 14, 7, 9}), "20240305140709");
  // The year is not padded while the other fields get two digits, so 987 gives 13 characters
  // instead of 14.
  EXPECT_EQ(Extensions::GetOstrelDateString({987, 1, 9, 1, 2, 3}), "9870109010203");
}

TEST(ExtensionsTest, MoveDirectoryKeepsRelativePlacesAndReplacesOnlyTheLeadingSource) {
  TempDir dir;
  const fs::path source = dir.path() / "src";
  WriteMakingFolders(source / "a.txt", "a");
  WriteMakingFolders(source / "b" / "b.txt", "b");
  // The source's own text occurs again deeper down; only the leading one is replaced.
  WriteMakingFolders(source / "deep" / "src" / "c.txt", "c");
  fs::create_directories(source / "empty");
  // This file already stands where the source's a.txt must land, so the move has to overwrite it.
  WriteMakingFolders(dir.path() / "dst" / "a.txt", "old");
  // The source ends in a slash and a space and the target in a backslash; the helper must cope
  // with both endings.
  Extensions::MoveDirectory(source.string() + "/ ", (dir.path() / "dst").string() + "\\");
  EXPECT_EQ(Read(dir.path() / "dst" / "a.txt"), "a");
  EXPECT_EQ(Read(dir.path() / "dst" / "b" / "b.txt"), "b");
  EXPECT_EQ(Read(dir.path() / "dst" / "deep" / "src" / "c.txt"), "c");
  // Only files are carried over: the empty folder does not arrive, though the source tree is gone
  // afterwards.
  EXPECT_FALSE(fs::exists(dir.path() / "dst" / "empty"));
  EXPECT_FALSE(fs::exists(source));
  EXPECT_THROW(Extensions::MoveDirectory((dir.path() / "missing").string(), (dir.path() / "dst").string()),
               fs::filesystem_error);
}

}  // namespace
