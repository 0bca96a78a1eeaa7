/*
 * Drives the store through start, save, failure and wipe, and checks what stays on disk and in
 * memory. Most tests put text under myUserData1 with its encrypted flag, call Start, open the
 * static gate IsSaveData, save, and decode what was stored. Because that gate and the cipher
 * settings are shared by the whole process, cases in a loop put them back before the next one.
 * Faults are injected at two places: the system calls that write a side file, and the storage
 * beneath SQLite. Where the file itself matters, the store is closed and reopened before it is
 * read.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/durable_file.h"
#include "frame/crypto/base64.h"
#include "frame/crypto/crypt_utils.h"
#include "frame/save/save_codec.h"
#include "frame/save/save_json_writer.h"
#include "store_fixture.h"
#include "tests/support/faulty_storage.h"
#include "tests/support/file_bytes.h"
#include "tests/support/killed_child.h"

namespace {

using engine::Prefs;

// The default minerLv of 0 is a marker: a new game's record has 1, so a test can tell whether
// first-run values were laid over a loaded record.
UserData Stored(bool tutorialEnded, int star, int minerLv = 0) {
  UserData data;
  data.isShowFastTask = tutorialEnded;
  data.star = star;
  data.minerLv = minerLv;
  data.totalCoin = "1234.5";
  return data;
}

// Uses the settings in force at the time of the call, so it has to run before a test swaps in
// unusable ones.
std::string Cipher(std::string_view text) {
  const CryptSettings& s = CryptSettings::Current();
  return CryptUtils::Encrypt(text, s.saveCipherKey, s.saveCipherVector, CryptUtils::EncryptType::C);
}

std::vector<std::filesystem::path> SideFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Finding the prefix at position 0 means the name starts with it; other files, such as the
    // store's own, are passed over.
    if (entry.path().filename().string().rfind("unreadable-save-", 0) == 0) files.push_back(entry.path());
  }
  return files;
}

using test_support::ReadFile;

// Makes the side file's writer fail: its write once half the text is written, or its
// flush of the file or of the folder entry. The writer's calls come back on destruction.
class SideFileFault {
 public:
  // FileFlush and FolderFlush fail the same call and differ only in which of the two flushes is
  // hit.
  enum Kind { None, Write, ReadOnly, FileFlush, FolderFlush };
  // The table of calls is copied before any entry is replaced, so the destructor can put back
  // exactly what was there.
  explicit SideFileFault(Kind kind) : saved_(engine::DurableFileSystemCalls()) {
    kind_ = kind;
    // The counters are static and would otherwise carry over from an earlier fault.
    writes_ = syncs_ = 0;
    engine::DurableFileCalls& calls = engine::DurableFileSystemCalls();
    // Only the entry under test is replaced; the other calls keep working on the real file system.
    if (kind == Write) calls.write = &HalfThenFull;
    if (kind == ReadOnly) calls.write = &ReadOnlyDisk;
    if (kind == FileFlush || kind == FolderFlush) calls.fsync = &FailingSync;
  }
  ~SideFileFault() { engine::DurableFileSystemCalls() = saved_; }
  SideFileFault(const SideFileFault&) = delete;
  SideFileFault& operator=(const SideFileFault&) = delete;

 private:
  static ssize_t HalfThenFull(int fd, const void* data, size_t size) {
    // The first write succeeds in part: of the 9 bytes of "garbage!!" it stores 5. The writer has
    // to go on with the rest, meets the full disk there, and must not leave the half file behind.
    if (writes_++ == 0) return ::write(fd, data, (size + 1) / 2);
    errno = ENOSPC;
    return -1;
  }
  static ssize_t ReadOnlyDisk(int, const void*, size_t) {
    errno = EROFS;
    return -1;
  }
  static int FailingSync(int fd) {
    // The first flush is the file's and the second its folder entry's, so FolderFlush lets the
    // file through and fails only afterwards.
    if (++syncs_ == (kind_ == FileFlush ? 1 : 2)) {
      errno = EIO;
      return -1;
    }
    return ::fsync(fd);
  }

  // The replaced calls are plain function pointers without an object to reach, so their state is
  // static. Only one fault can therefore be active at a time.
  static inline Kind kind_ = None;
  static inline int writes_ = 0, syncs_ = 0;
  engine::DurableFileCalls saved_;
};

class SaveStore : public StoreTest {};

TEST_F(SaveStore, StartUpWipeRules) {
  // A record is kept when its tutorial has ended and FD_LEVEL is not 1. An absent FD_LEVEL does
  // not cost a finished record, as the last case shows.
  const struct Case {
    const char* name;
    int fdLevel;                 // 0: absent
    const char* stored;          // "cipher", "plain" or "" (nothing stored)
    bool tutorialEnded;
    bool expectKept;
  } cases[] = {
      {"no save", 0, "", false, false},
      {"tutorial not ended", 1050, "cipher", false, false},
      {"tutorial ended", 1050, "cipher", true, true},
      {"FD_LEVEL 1", 1, "cipher", true, false},
      {"plain JSON, encrypted absent", 0, "plain", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so each begins with it emptied.
    ASSERT_TRUE(Prefs::DeleteAll());
    // The first two keys belong to the install and have to outlive a wipe; FD_Coin belongs to the
    // game and goes with its record.
    Prefs::SetString("GameSetting_music", "0");
    Prefs::SetInt("FendrakeSeq", 9);
    Prefs::SetString("FD_Coin", "1234.5");
    if (c.fdLevel != 0) Prefs::SetInt("FD_LEVEL", c.fdLevel);
    const std::string json = SaveJsonWriter::Write(Stored(c.tutorialEnded, 42));
    if (std::string(c.stored) == "cipher") {
      Prefs::SetString("myUserData1", Cipher(json));
      Prefs::SetInt("encrypted", 1);
    } else if (std::string(c.stored) == "plain") {
      Prefs::SetString("myUserData1", json);
    }

    Store().Start();

    const UserData& data = Store().MyUserData();
    // Start leaves the same level behind whether it found it absent, at 1 or at 1050.
    EXPECT_EQ(Prefs::GetInt("FD_LEVEL"), 1050);
    if (c.expectKept) {
      EXPECT_EQ(data.star, 42);
      EXPECT_EQ(data.minerLv, 0) << "first-run values must not apply to a stored record";
      // The coins come from the totalCoin of the loaded record.
      EXPECT_EQ(Store().Coins().ToString(), "1234.5");
      EXPECT_EQ(Prefs::GetString("GameSetting_music"), "0");
    } else {
      EXPECT_EQ(data.star, 0);
      EXPECT_EQ(data.minerLv, 1);
      EXPECT_TRUE(data.isFirstEnterGame);
      EXPECT_EQ(Store().Coins().ToString(), "0");
      EXPECT_FALSE(Prefs::HasKey("myUserData1"));
      EXPECT_FALSE(Prefs::HasKey("FD_Coin")) << "the game's keys go with its record";
      EXPECT_EQ(Prefs::GetString("GameSetting_music"), "0") << "the install's keys stay";
      EXPECT_EQ(Prefs::GetInt("FendrakeSeq"), 9);
    }
  }
}

// The flag beside the record says how it was written; a flag that is missing or wrong
// while the text reads the other way must not start a new game over the player's save.
TEST_F(SaveStore, AReadableSaveIsReadWhateverItsFlagSays) {
  const std::string json = SaveJsonWriter::Write(Stored(true, 42));
  const struct Case {
    const char* name;
    std::string text;
    std::optional<int> encrypted;
  } cases[] = {
      {"ciphered, flag missing", Cipher(json), std::nullopt},
      {"ciphered, flag 0", Cipher(json), 0},
      {"ciphered, flag 1", Cipher(json), 1},
      {"plain, flag 1", json, 1},
      {"plain, flag 0", json, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Side files lie in the folder rather than in the store, so emptying the store does not remove
    // them.
    for (const auto& old : SideFiles(dir.path())) std::filesystem::remove(old);
    ASSERT_TRUE(Prefs::DeleteAll());
    Prefs::SetString("myUserData1", c.text);
    // An empty optional leaves the key absent, which is a different case from a stored 0.
    if (c.encrypted) Prefs::SetInt("encrypted", *c.encrypted);

    Store().Start();

    EXPECT_EQ(Store().MyUserData().star, 42);
    EXPECT_EQ(Store().MyUserData().minerLv, 0) << "not a new game's record";
    // A text that could be read has no reason to be kept aside, even with the wrong flag.
    EXPECT_TRUE(SideFiles(dir.path()).empty());
    UserDataManager::IsSaveData = true;
    Store().SaveUserData();
    // The gate is closed again so that the next case's start runs without saving.
    UserDataManager::IsSaveData = false;
    // Whatever the flag said before, the next save writes ciphered text and the flag that matches
    // it.
    EXPECT_EQ(Prefs::GetInt("encrypted"), 1);
    EXPECT_EQ(SaveCodec::Decode(Prefs::GetString("myUserData1"), true).star, 42);
  }
}

TEST_F(SaveStore, PlainSaveIsStoredCipheredByTheNextSave) {
  // No encrypted flag is stored here, so the text has to be recognised as plain JSON.
  Prefs::SetString("myUserData1", SaveJsonWriter::Write(Stored(true, 5)));
  Store().Start();
  UserDataManager::IsSaveData = true;
  Store().SaveUserData();
  EXPECT_EQ(Prefs::GetInt("encrypted"), 1);
  EXPECT_EQ(SaveCodec::Decode(Prefs::GetString("myUserData1"), true).star, 5);
}

TEST_F(SaveStore, AnUnreadableSaveIsKeptAsideAndANewGameStarts) {
  const std::string key = CryptSettings::Current().saveCipherKey;
  // Each case fails at a later stage: Base64, cipher padding, JSON syntax, then values that are
  // well formed but unusable. The 16 bytes in the padding case are two whole DES blocks, so length
  // is not what stops them.
  const struct Case {
    const char* name;
    std::string text;
    int encrypted;
  } cases[] = {
      {"garbage", "garbage!!", 1},
      {"bad padding", Base64Encode(AsBytes("0123456789abcdef")), 1},
      {"not JSON", Cipher("{\"star\":"), 1},
      {"coin text not a number", Cipher(R"({"isShowFastTask":true,"totalCoin":"12abc"})"), 1},
      {"number out of range", Cipher(R"({"isShowFastTask":true,"star":99999999999})"), 1},
      {"plain text not JSON", "<<progress>>", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& old : SideFiles(dir.path())) std::filesystem::remove(old);
    // Log lines of the case before would otherwise satisfy the checks below.
    logs.clear();
    ASSERT_TRUE(Prefs::DeleteAll());
    Prefs::SetString("myUserData1", c.text);
    Prefs::SetInt("encrypted", c.encrypted);

    ASSERT_NO_THROW(Store().Start());

    EXPECT_TRUE(Store().MyUserData().isFirstEnterGame);
    EXPECT_EQ(Store().MyUserData().star, 0);
    const auto kept = SideFiles(dir.path());
    ASSERT_EQ(kept.size(), 1u);
    // The side file holds the text exactly as it was stored, still ciphered where it was ciphered.
    EXPECT_EQ(ReadFile(kept[0]), c.text);
    EXPECT_TRUE(Logged("the stored save cannot be read"));
    EXPECT_TRUE(Logged(kept[0].string()));
    for (const std::string& line : logs) EXPECT_EQ(line.find(key), std::string::npos) << "a log line shows the key";

    UserDataManager::IsSaveData = true;
    Store().SaveUserData();
    UserDataManager::IsSaveData = false;
    // The new game's save replaces the unreadable text with one that decodes, which is allowed
    // because the old text now lies in the side file.
    EXPECT_NO_THROW(SaveCodec::Decode(Prefs::GetString("myUserData1"), true));
  }
}

// When the stored text can be neither read nor kept aside, or this build's cipher settings
// cannot read it, the run leaves it where it is: no start-up wipe, no save over it, and
// every save of the run fails as any failed save does, told to the player.
TEST_F(SaveStore, AStoredSaveThatCannotBeReadNorKeptAsideIsLeftAsItIs) {
  // Ciphered here, while the settings are still good; the case with unusable settings needs a text
  // that only those settings keep from being read.
  const std::string goodSave = Cipher(SaveJsonWriter::Write(Stored(true, 42)));
  // The last two members have defaults, so cases without a disk fault leave them out and expect
  // the player to be told Fault::None.
  const struct Case {
    const char* name;
    bool inMemoryStore;  // no folder for a side file
    bool unusableSettings;
    std::string text;
    SideFileFault::Kind fault = SideFileFault::None;
    Prefs::Fault told = Prefs::Fault::None;
  } cases[] = {
      {"unreadable, no folder to keep it in", true, false, "garbage!!"},
      {"cipher settings unusable", false, true, goodSave},
      {"the disk is full", false, false, "garbage!!", SideFileFault::Write, Prefs::Fault::Full},
      {"the disk is read-only", false, false, "garbage!!", SideFileFault::ReadOnly, Prefs::Fault::ReadOnly},
      {"the side file cannot be flushed", false, false, "garbage!!", SideFileFault::FileFlush, Prefs::Fault::Refused},
      {"the side file's folder entry cannot be flushed", false, false, "garbage!!", SideFileFault::FolderFlush,
       Prefs::Fault::Refused},
  };
  std::vector<UserDataManager::SaveProblem> told;
  UserDataManager::onSaveFailure = [&](const UserDataManager::SaveProblem& p) { told.push_back(p); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told.clear();
    // The count runs on across cases, so only its growth is compared.
    const int failedBefore = Store().FailedSaves();
    std::optional<SideFileFault> fault;
    if (c.fault != SideFileFault::None) fault.emplace(c.fault);
    // With its file closed the store goes on in memory, where there is no folder to put a side
    // file in.
    if (c.inMemoryStore) Prefs::Close();
    ASSERT_TRUE(Prefs::DeleteAll());
    Prefs::SetInt("Is_Reviewed_Store", 1);  // a key of the game, which a wipe deletes
    Prefs::SetString("myUserData1", c.text);
    Prefs::SetInt("encrypted", 1);
    // Settings built without values stand for a build that cannot decipher even an intact save.
    if (c.unusableSettings) CryptSettings::Configure(CryptSettings{});
    logs.clear();

    // The start itself must not fail: the run goes on with a new game in memory while the stored
    // text stays put.
    ASSERT_NO_THROW(Store().Start());
    EXPECT_TRUE(Store().MyUserData().isFirstEnterGame);
    EXPECT_TRUE(Logged("a new game starts"));
    EXPECT_EQ(Prefs::GetInt("Is_Reviewed_Store"), 1) << "no start-up wipe";
    UserDataManager::IsSaveData = true;
    Store().SetStar(3);
    Store().SaveUserData();
    EXPECT_EQ(Prefs::GetString("myUserData1"), c.text);
    // A side file that could not be finished or flushed must not remain, since a partial copy
    // could pass for the whole text.
    EXPECT_TRUE(SideFiles(dir.path()).empty());
    EXPECT_EQ(Store().FailedSaves() - failedBefore, 2) << "the star's save and this one";
    // Both saves fail for the same cause, but the player hears of it only after the first.
    ASSERT_EQ(told.size(), 1u) << "told once";
    EXPECT_EQ(told[0].fault, c.told);

    // Mended settings read the save on the next start.
    CryptSettings::Configure(ShippedCryptSettings());
    if (c.unusableSettings) {
      // The gate is closed before the restart, so nothing is saved while the record is read again.
      UserDataManager::IsSaveData = false;
      Store().Start();
      EXPECT_EQ(Store().MyUserData().star, 42);
    }
    // The real calls return here, before the wipe and the save that has to succeed.
    fault.reset();
    // A wipe asked for on purpose still wipes, and saving then resumes.
    Store().ClearData();
    Store().LoadData();
    UserDataManager::IsSaveData = true;
    Store().SaveUserData();
    EXPECT_NO_THROW(SaveCodec::Decode(Prefs::GetString("myUserData1"), true));
    UserDataManager::IsSaveData = false;
    // A case that ran in memory left the file closed, so the folder's store is opened again for
    // the next one.
    ASSERT_TRUE(Prefs::Open(dir.path()));
  }
}

TEST_F(SaveStore, ASideFileOfTheSameSecondIsNeverWrittenOver) {
  // The fake clock stands still: both starts keep their text in the same second.
  const std::filesystem::path first = dir.path() / "unreadable-save-20260303-140509.txt";
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // first start.
  std::ofstream(first) << "kept earlier";
  for (const char* text : {"garbage one", "garbage two"}) {
    // Each round replaces the stored text and starts again, so one second yields two texts to
    // keep. The first finds the plain name taken and gets -2, the second gets -3.
    Prefs::SetString("myUserData1", text);
    Prefs::SetInt("encrypted", 1);
    Store().Start();
  }
  EXPECT_EQ(ReadFile(first), "kept earlier");
  EXPECT_EQ(ReadFile(dir.path() / "unreadable-save-20260303-140509-2.txt"), "garbage one");
  EXPECT_EQ(ReadFile(dir.path() / "unreadable-save-20260303-140509-3.txt"), "garbage two");
  EXPECT_EQ(SideFiles(dir.path()).size(), 3u);
}

// One damaged byte in the preference file must not start a new game over an intact record.
TEST_F(SaveStore, ADamagedStoreKeepsTheRecordWhereItReads) {
  // The key has 11 characters, so offset 10 is its last one and offset 11 the byte just after it.
  // Flipping bit 0x02 turns the final "1" (0x31) into "3" (0x33), and the key reads myUserData3.
  const struct Case {
    const char* name;
    int occurrence;     // of the key in the file: its row, then its index entry
    std::size_t offset;  // from the start of the key
    bool notADatabase;
    bool recordKept;
  } cases[] = {
      {"a flipped bit in the record's key", 0, 10, false, true},
      {"a flipped bit in the key index", 1, 10, false, true},
      {"a flipped bit in the record's kind", 0, 11, false, true},
      {"a file that is not a database", 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Prefs::DeleteAll());
    Prefs::SetString("myUserData1", Cipher(SaveJsonWriter::Write(Stored(true, 42))));
    Prefs::SetInt("encrypted", 1);
    // Closing first lets the file be read and rewritten without a connection working on it.
    Prefs::Close();
    const std::filesystem::path file = dir.path() / "prefs.sqlite";
    std::string bytes = ReadFile(file);
    if (c.notADatabase) {
      bytes = "not a database";
    } else {
      std::size_t at = bytes.find("myUserData1");
      // Occurrence 0 keeps the first hit; occurrence 1 searches on from one byte later and lands
      // on the index entry.
      for (int i = 0; i < c.occurrence; ++i) at = bytes.find("myUserData1", at + 1);
      ASSERT_NE(at, std::string::npos);
      bytes[at + c.offset] ^= 0x02;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const auto copiesBefore = std::distance(std::filesystem::directory_iterator(dir.path()), {});

    ASSERT_TRUE(Prefs::Open(dir.path()));
    Store().Start();

    EXPECT_EQ(Store().MyUserData().star, c.recordKept ? 42 : 0);
    EXPECT_EQ(Store().MyUserData().minerLv, c.recordKept ? 0 : 1) << "first-run values only for a new game";
    EXPECT_GT(std::distance(std::filesystem::directory_iterator(dir.path()), {}), copiesBefore)
        << "the damaged file is kept aside";
  }
}

// A store that refuses every write fails each save alike: the player is told once, the
// progress stays in memory, and the next save that goes through carries all of it.
TEST_F(SaveStore, AFailingStoreIsToldOnceAndTheNextSaveCarriesTheNewestRecord) {
  const struct Case {
    const char* name;
    int code;
    Prefs::Fault fault;
  } cases[] = {
      {"a full disk", SQLITE_FULL, Prefs::Fault::Full},
      {"a read-only disk", SQLITE_READONLY, Prefs::Fault::ReadOnly},
      {"a disk that refuses writes", SQLITE_IOERR_WRITE, Prefs::Fault::Refused},
  };
  std::vector<UserDataManager::SaveProblem> told;
  UserDataManager::onSaveFailure = [&](const UserDataManager::SaveProblem& p) { told.push_back(p); };
  // Everything runs twice, saving directly and through the writer thread, because a failure has to
  // be reported the same way in both.
  for (const bool writer : {false, true})
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (writer ? ", with the writer thread" : ""));
    FaultyStorage disk;
    // The store is closed and opened again so that its files are opened with the faulty storage in
    // place.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir.path()));
    if (writer) Prefs::StartWriter();
    Prefs::SetString("myUserData1", Cipher(SaveJsonWriter::Write(Stored(true, 1))));
    Prefs::SetInt("encrypted", 1);
    Store().Start();
    UserDataManager::IsSaveData = true;
    told.clear();
    logs.clear();
    const int failedBefore = Store().FailedSaves();

    // The record with star 1 has to be on the disk before writes begin to fail, since it is the
    // previous save the checks look for.
    Prefs::Flush();
    // In SQLite's write-ahead mode a commit goes to the -wal file first, so failing that file
    // fails each save.
    disk.FailWrites("-wal", c.code);
    Store().SetStar(2);  // each star change saves
    Prefs::Flush();  // one at a time: with the writer, two queued saves would make one
    Store().SetStar(3);
    Prefs::Flush();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].fault, c.fault);
    // Two saves failed, yet there is one notice and one log line: the first failure is reported
    // and the second only counted.
    EXPECT_EQ(Store().FailedSaves() - failedBefore, 2);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& line) { return line.find("saving failed") != std::string::npos; }),
              1);
    // Reading the key gives the last save that went through, not the text of the failed ones.
    EXPECT_EQ(SaveCodec::Decode(Prefs::GetString("myUserData1"), true).star, 1) << "the previous save is kept";
    EXPECT_EQ(Store().MyUserData().star, 3) << "the progress is kept in memory";

    disk.Heal();
    // Nothing is set again after the disk heals; this save takes star 3 from the record in memory.
    Store().SaveUserData();
    Prefs::Flush();
    EXPECT_TRUE(Logged("saving works again"));
    EXPECT_EQ(told.size(), 1u);
    Prefs::Close();
    // Reopening shows that the record reached the file and not just the memory of the open store.
    ASSERT_TRUE(Prefs::Open(dir.path()));
    EXPECT_EQ(SaveCodec::Decode(Prefs::GetString("myUserData1"), true).star, 3);
    Prefs::Close();  // before its file system goes
    UserDataManager::IsSaveData = false;
  }
  UserDataManager::onSaveFailure = nullptr;
  // Every pass ends with the store closed, so it is opened once more at the end.
  ASSERT_TRUE(Prefs::Open(dir.path()));
}

// Whatever the writer thread is doing when the account is deleted, the deletion is what
// stays on the disk.
TEST_F(SaveStore, AWipeIsNotUndoneByASaveTheWriterHasNotFinished) {
  Prefs::StartWriter();
  Store().Start();
  UserDataManager::IsSaveData = true;
  // With the writer running these calls may return before their text is on the disk, which leaves
  // saves pending when the wipe comes.
  for (int star = 1; star <= 5; ++star) Store().SetStar(star);  // saves, queued
  UserDataManager::IsSaveData = false;
  Store().ClearData();
  // The flush comes after the wipe, so both the queued saves and the deletion have been dealt with
  // before the file is read again.
  ASSERT_TRUE(Prefs::Flush());
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_FALSE(Prefs::HasKey("myUserData1"));
  EXPECT_FALSE(Prefs::HasKey("FD_Coin"));
}

TEST_F(SaveStore, SavingWritesTheRecordTheCoinCopyAndTheLeaveTime) {
  Store().Start();
  // Taken after the start, so the keys that Start writes itself do not count as a change.
  const auto before = Prefs::All();
  Store().SetCoins(BigDecimal("777.25"));
  Store().SaveUserData();  // the gate is still closed
  EXPECT_EQ(Prefs::All().size(), before.size());
  EXPECT_FALSE(Prefs::HasKey("myUserData1"));

  UserDataManager::IsSaveData = true;
  // 61 seconds take the clock from 14:05:09 to 14:06:10, so a leave time left over from the start
  // would show.
  engine::WallClock::Advance(std::chrono::seconds(61));
  Store().SaveUserData();
  EXPECT_EQ(Prefs::GetString("FD_Coin"), "777.25");
  EXPECT_EQ(Prefs::GetInt("encrypted"), 1);
  const UserData saved = SaveCodec::Decode(Prefs::GetString("myUserData1"), true);
  EXPECT_EQ(saved.totalCoin, "777.25");
  EXPECT_EQ(saved.lastLeaveDate, (DateTime{2026, 3, 3, 14, 6, 10, 0}));
  // The record in memory is compared with the clock itself, as the stored text keeps whole seconds
  // only.
  EXPECT_EQ(Store().MyUserData().lastLeaveDate, engine::WallClock::LocalNow());
}

// A record put in place after the start (a fixture, a restored game) carries its own coins:
// a save writes those, not the ones the start read, and totals it lacks are saved as zero.
TEST_F(SaveStore, ASaveWritesTheCoinsOfTheRecordInPlace) {
  struct Case {
    Text held, earned;
    const char* savedHeld;
    const char* savedEarned;
  };
  // The second record has neither total, which must come out as "0" in both members and in the
  // coin copy.
  for (const Case& c : {Case{"321.5", "400", "321.5", "400"}, Case{std::nullopt, std::nullopt, "0", "0"}}) {
    SCOPED_TRACE(c.savedHeld);
    Store().Start();
    // These 5 coins belong to the record about to be replaced; finding them in the save would mean
    // the old total was carried over.
    Store().SetCoins(BigDecimal("5"));
    UserData record;
    record.totalCoin = c.held;
    record.totalCoin_accumulated = c.earned;
    Store().SetMyUserData(record);
    // The coins follow the new record at once, before any save.
    EXPECT_EQ(Store().Coins().ToString(), c.savedHeld);

    UserDataManager::IsSaveData = true;
    Store().SaveUserData();
    UserDataManager::IsSaveData = false;
    const UserData saved = SaveCodec::Decode(Prefs::GetString("myUserData1"), true);
    EXPECT_EQ(saved.totalCoin, c.savedHeld);
    EXPECT_EQ(saved.totalCoin_accumulated, c.savedEarned);
    EXPECT_EQ(Prefs::GetString("FD_Coin"), c.savedHeld);
  }
}

TEST_F(SaveStore, AFailedSaveKeepsThePreviousOneWhole) {
  Store().Start();
  UserDataManager::IsSaveData = true;
  Store().SetCoins(BigDecimal("10"));
  Store().SaveUserData();
  const std::string previous = Prefs::GetString("myUserData1");

  CryptSettings broken = ShippedCryptSettings();
  // Nine characters cannot serve as a Triple-DES key, which takes 24 bytes, so the save fails
  // while ciphering.
  broken.saveCipherKey = "too short";
  CryptSettings::Configure(broken);
  Store().SetCoins(BigDecimal("20"));
  Store().SaveUserData();

  EXPECT_TRUE(Logged("saving failed"));
  EXPECT_EQ(Prefs::GetString("myUserData1"), previous);
  EXPECT_EQ(Prefs::GetString("FD_Coin"), "10") << "the coin copy is part of the same save";
  // Read again from the file, to show that the coin copy of 20 did not reach the disk either.
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetString("FD_Coin"), "10");
}

TEST_F(SaveStore, ASaveSurvivesTheProcessBeingKilledRightAfter) {
  // Closed before the child starts, which opens a connection of its own; SQLite connections must
  // not be shared across a fork.
  Prefs::Close();
  ASSERT_TRUE(KilledRightAfter([&] {
    if (!Prefs::Open(dir.path())) return false;
    Prefs::SetString("myUserData1", Cipher(SaveJsonWriter::Write(Stored(true, 1))));
    Prefs::SetInt("encrypted", 1);
    UserDataManager::instance().Start();
    // The stored record has star 1, so finding 77 afterwards proves that the last save was on the
    // disk when the process died.
    UserDataManager::instance().MyUserData().star = 77;
    UserDataManager::IsSaveData = true;
    UserDataManager::instance().SaveUserData();
    return true;
  }));
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(SaveCodec::Decode(Prefs::GetString("myUserData1"), Prefs::GetInt("encrypted") == 1).star, 77);
}

TEST_F(SaveStore, TheRecordCannotBeReadBeforeTheStoreStarts) {
  // A manager that was never started has no record, and asking for one throws instead of handing
  // out an empty record that could later be saved.
  UserDataManager fresh;
  EXPECT_THROW(fresh.MyUserData(), std::logic_error);
}

}  // namespace
