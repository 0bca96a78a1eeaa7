/*
 * Runs FileHelper's copying, writing, measuring and deleting on real files in the folders that
 * ContentFolders provides. Most tests lay out a small tree with Write, make the call, then look at
 * the disk as well as the returned value, since a false answer can go with a partly finished job.
 * The copies out of the install folder come in two forms, a task driven by RunTask and a direct
 * call, and they report failure differently.
 */
#include <gtest/gtest.h>

#include "content/file/file_helper.h"
#include "engine/task.h"
#include "tests/content/content_folders.h"
#include "tests/content/run_task.h"

namespace {

namespace fs = std::filesystem;
using FileHelperCopy = ContentFolders;

TEST_F(FileHelperCopy, CopyFileNeedsTheSourceAndOverwriteToReplace) {
  Write(dir() / "a.txt", "one");
  EXPECT_FALSE(FileHelper::CopyFile((dir() / "missing").string(), (dir() / "x").string(), true));
  // The folder "deep" does not exist yet, so the copy has to create it.
  EXPECT_TRUE(FileHelper::CopyFile((dir() / "a.txt").string(), (dir() / "deep/b.txt").string(), false));
  EXPECT_EQ(Read(dir() / "deep/b.txt"), "one");
  Write(dir() / "a.txt", "two");
  // An existing target without overwrite throws, whereas a missing source just answers false, so
  // callers need to handle both.
  EXPECT_THROW(FileHelper::CopyFile((dir() / "a.txt").string(), (dir() / "deep/b.txt").string(), false),
               fs::filesystem_error);
  EXPECT_TRUE(FileHelper::CopyFile((dir() / "a.txt").string(), (dir() / "deep/b.txt").string(), true));
  EXPECT_EQ(Read(dir() / "deep/b.txt"), "two");
}

TEST_F(FileHelperCopy, TreeCopyFollowsTheIgnoreRulesAndTheCoverSwitch) {
  Write(dir() / "src/a.bin", "a");
  Write(dir() / "src/a.meta", "m");
  Write(dir() / "src/sub/b.bin", "b");
  Write(dir() / "src/.git/c.bin", "c");
  Write(dir() / "dst/a.bin", "old");
  std::vector<std::string> notified;
  // With the cover switch off, dst/a.bin keeps its old content and is not notified; a.meta and
  // .git are skipped. That leaves sub/b.bin as the one callback, which receives the target path.
  EXPECT_TRUE(FileHelper::CopyDirectoryAllChildren((dir() / "src").string(), (dir() / "dst").string(), {".meta"},
                                                   {".git"}, false,
                                                   [&](const std::string& target) { notified.push_back(target); }));
  EXPECT_EQ(Read(dir() / "dst/a.bin"), "old");
  EXPECT_EQ(Read(dir() / "dst/sub/b.bin"), "b");
  EXPECT_FALSE(fs::exists(dir() / "dst/a.meta"));
  EXPECT_FALSE(fs::exists(dir() / "dst/.git"));
  EXPECT_EQ(notified, std::vector<std::string>{(dir() / "dst/sub/b.bin").string()});

  EXPECT_TRUE(FileHelper::CopyDirectoryAllChildren((dir() / "src").string(), (dir() / "dst").string(), {}, {}, true));
  EXPECT_EQ(Read(dir() / "dst/a.bin"), "a");
}

TEST_F(FileHelperCopy, TreeCopyAnswersFalseAfterAFailureAndGoesOnWithTheRest) {
  Write(dir() / "src/blocked/x.bin", "x");
  Write(dir() / "src/open/y.bin", "y");
  // A plain file holds the name that the folder src/blocked needs, so that branch can't be
  // created. Its sibling "open" must be copied all the same.
  Write(dir() / "dst/blocked", "a file where a folder should go");
  EXPECT_FALSE(FileHelper::CopyDirectoryAllChildren((dir() / "src").string(), (dir() / "dst").string(), {}, {}, true));
  EXPECT_EQ(Read(dir() / "dst/open/y.bin"), "y");
}

TEST_F(FileHelperCopy, FlatCopyNamesFilesByTheirPath) {
  Write(dir() / "src/a.bin", "a");
  Write(dir() / "src/sub/deep/b.bin", "b");
  Write(dir() / "src/sub/c.meta", "c");
  Write(dir() / "flat/stale.bin", "stale");
  // The target folder is emptied first, which is why stale.bin vanishes. Separators below the
  // source root become underscores, so sub/deep/b.bin turns into sub_deep_b.bin.
  EXPECT_TRUE(FileHelper::CopyDirectoryToFlatFolder((dir() / "src").string(), (dir() / "flat").string(), {".meta"}));
  EXPECT_EQ(Read(dir() / "flat/a.bin"), "a");
  EXPECT_EQ(Read(dir() / "flat/sub_deep_b.bin"), "b");
  EXPECT_FALSE(fs::exists(dir() / "flat/stale.bin"));
  EXPECT_FALSE(fs::exists(dir() / "flat/sub_c.meta"));
  EXPECT_FALSE(FileHelper::CopyDirectoryToFlatFolder((dir() / "missing").string(), (dir() / "flat2").string(), {}));
}

TEST_F(FileHelperCopy, InstallCopiesReachFilesAsFileAddresses) {
  // The explicit length of 8 keeps the leading zero byte, at which a plain C string would end.
  Write(install() / "packs/x.bin", std::string("\0\1binary", 8));
  const std::string source = (install() / "packs/x.bin").string();  // "/…" becomes "file:////…"
  ASSERT_TRUE(RunTask(FileHelper::CopyStreamingAssetsToFile(source, (data() / "out/x.bin").string())));
  EXPECT_EQ(Read(data() / "out/x.bin"), std::string("\0\1binary", 8));

  // The direct form is given a complete address, while the task above took a bare path.
  EXPECT_TRUE(FileHelper::SyncCopyStreamingAssetsToFile("file://" + source, (data() / "sync/x.bin").string()));
  EXPECT_EQ(Read(data() / "sync/x.bin"), std::string("\0\1binary", 8));

  // True here does not mean that a copy was made: the source is missing and no target appears. The
  // direct form below does answer false.
  EXPECT_TRUE(RunTask(FileHelper::CopyStreamingAssetsToFile((install() / "none.bin").string(), (data() / "n").string())));
  EXPECT_FALSE(fs::exists(data() / "n"));
  EXPECT_FALSE(FileHelper::SyncCopyStreamingAssetsToFile((install() / "none.bin").string(), (data() / "n").string()));
}

TEST_F(FileHelperCopy, WritesSizesAndChecksums) {
  FileHelper::WriteBytesToFile((dir() / "w/zero.bin").string(), "abc", 0);
  EXPECT_TRUE(fs::exists(dir() / "w/zero.bin"));
  EXPECT_EQ(FileHelper::GetFileSize((dir() / "w/zero.bin").string()), 0);
  // Null data gives an empty file even though the length says 5.
  FileHelper::WriteBytesToFile((dir() / "w/none.bin").string(), nullptr, 5);
  EXPECT_EQ(FileHelper::GetFileSize((dir() / "w/none.bin").string()), 0);
  FileHelper::WriteBytesToFile((dir() / "w/part.bin").string(), "abcdef", 3);
  EXPECT_EQ(Read(dir() / "w/part.bin"), "abc");
  FileHelper::WriteTextToFile((dir() / "w/text.txt").string(), "123456789");
  // 0xCBF43926 is the well-known CRC-32 check value for the text "123456789".
  EXPECT_EQ(FileHelper::GetFileCrc((dir() / "w/text.txt").string()), 0xCBF43926u);
  // Zero is also the CRC-32 of an empty file, so the result alone can't tell a missing file from
  // an empty one.
  EXPECT_EQ(FileHelper::GetFileCrc((dir() / "w/missing").string()), 0u);
  EXPECT_EQ(FileHelper::GetFileSize((dir() / "w/missing").string()), 0);
  // WriteBytesToFile made the folder "w" on its own; this call needs its folder to exist and
  // throws otherwise.
  EXPECT_THROW(FileHelper::CreateAssetbundleFile((dir() / "nofolder/x.bin").string(), "a", 1), fs::filesystem_error);

  Write(dir() / "sizes/a.bin", std::string(1000, 'a'));
  Write(dir() / "sizes/sub/b.bin", std::string(1000, 'b'));
  EXPECT_EQ(FileHelper::GetAllFileSize((dir() / "sizes").string()), 0);  // rounded down file by file
  Write(dir() / "sizes/c.bin", std::string(3000, 'c'));
  // Counted in units of 1024 bytes: each 1000-byte file gives 0 and the 3000-byte file gives 2.
  // Dividing the 5000-byte sum instead would give 4.
  EXPECT_EQ(FileHelper::GetAllFileSize((dir() / "sizes").string()), 2);
  EXPECT_EQ(FileHelper::GetAllFileSize((dir() / "nowhere").string()), 0);
}

TEST_F(FileHelperCopy, Deletes) {
  Write(dir() / "d/a.bin", "a");
  // Folder and name are simply joined, so the folder has to bring its own trailing slash.
  FileHelper::DeleteFile((dir() / "d/").string(), "a.bin");
  EXPECT_FALSE(fs::exists(dir() / "d/a.bin"));

  Write(dir() / "d/b.bin", "b");
  EXPECT_FALSE(FileHelper::DeleteFiles((dir() / "d").string(), "b.bin"));  // joined with "\"
  // Where "/" separates folders, a backslash is an ordinary character, so this makes a single file
  // called "d\b.bin" beside the folder d.
  Write(dir() / "d\\b.bin", "b");
  EXPECT_TRUE(FileHelper::DeleteFiles((dir() / "d").string(), "b.bin"));

  Write(dir() / "all/file.bin", "f");
  Write(dir() / "all/.hidden", "h");
  Write(dir() / "all/sub/x.bin", "x");
  // The attribute names what to spare: the dot file stays, while the plain file and the subfolder
  // with its content go.
  FileHelper::DeleteAllChild((dir() / "all").string(), FileAttributes::Hidden);
  EXPECT_FALSE(fs::exists(dir() / "all/file.bin"));
  EXPECT_TRUE(fs::exists(dir() / "all/.hidden"));
  EXPECT_FALSE(fs::exists(dir() / "all/sub"));
  Write(dir() / "keep/sub/x.bin", "x");
  FileHelper::DeleteAllChild((dir() / "keep").string(), FileAttributes::Directory);
  EXPECT_TRUE(fs::exists(dir() / "keep/sub/x.bin"));
}

}  // namespace
