/*
 * Drives the preference store through its static calls, with a temporary folder for each test. The
 * tests cover typed reads and writes with defaults, persistence over a close and reopen, a process
 * killed after saving, and a folder that cannot be opened. The open store is shared by the whole
 * process, so a test opens it on its own folder and the fixture closes it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs.h"
#include "temp_dir.h"
#include "tests/support/killed_child.h"

using engine::Prefs;

class PrefsTest : public ::testing::Test {
 protected:
  // Runs before dir is destroyed, so the store lets go of its folder first.
  void TearDown() override { Prefs::Close(); }
  TempDir dir;
};

TEST_F(PrefsTest, TypedValuesWithDefaults) {
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
  EXPECT_EQ(Prefs::GetString("missing", "dflt"), "dflt");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("missing", 0.5f), 0.5f);

  ASSERT_TRUE(Prefs::SetInt("n", -42));
  ASSERT_TRUE(Prefs::SetFloat("f", 1.25f));
  // The explicit length keeps the zero byte; built from the bare literal, the text would end at
  // "a".
  ASSERT_TRUE(Prefs::SetString("s", std::string("a\0b", 3)));
  EXPECT_EQ(Prefs::GetInt("n"), -42);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 1.25f);
  EXPECT_EQ(Prefs::GetString("s"), std::string("a\0b", 3));
  // A key holds one kind: reading it as another gives the default.
  EXPECT_EQ(Prefs::GetInt("s", 3), 3);
  EXPECT_EQ(Prefs::GetString("n", "x"), "x");

  EXPECT_TRUE(Prefs::HasKey("n"));
  ASSERT_TRUE(Prefs::DeleteKey("n"));
  EXPECT_FALSE(Prefs::HasKey("n"));
  ASSERT_TRUE(Prefs::DeleteAll());
  EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsTest, ValuesPersistAcrossReopenIncludingLargeTexts) {
  const std::string big(1 << 20, 'q');
  ASSERT_TRUE(Prefs::Open(dir.path()));
  ASSERT_TRUE(Prefs::SetString("FDJsonName", big));
  // A deletion must reach the file too, or the key would return on reopening.
  ASSERT_TRUE(Prefs::SetInt("gone", 1));
  ASSERT_TRUE(Prefs::DeleteKey("gone"));
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetString("FDJsonName"), big);
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, WhatSaveReturnedSurvivesAKilledProcess) {
  ASSERT_TRUE(KilledRightAfter([&] {
    return Prefs::Open(dir.path()) && Prefs::SetString("myUserData1", "progress") && Prefs::SetInt("star", 12) &&
           Prefs::Save();
  }));
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetString("myUserData1"), "progress");
  EXPECT_EQ(Prefs::GetInt("star"), 12);
}

TEST_F(PrefsTest, UnopenableFolderIsReportedAndTheStoreStaysUsableInMemory) {
  const auto blocker = dir.path() / "file";
  { std::FILE* f = std::fopen(blocker.c_str(), "w"); std::fclose(f); }
  // A regular file stands where a parent folder is needed, so "sub" cannot be created.
  EXPECT_FALSE(Prefs::Open(blocker / "sub"));
  EXPECT_TRUE(Prefs::SetInt("k", 1));
  EXPECT_EQ(Prefs::GetInt("k"), 1);
}
