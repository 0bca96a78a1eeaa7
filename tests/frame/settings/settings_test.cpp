/*
 * Checks how a device is put into a test group from its id, the configured shares and a mark kept
 * in preferences. InstallInit has to run before LoginInit for a new install, because LoginInit
 * treats an unmarked one as older than the test. The group and its configuration version are
 * static and are kept once assigned, so the tests clear them between devices and the fixture
 * restores them at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs.h"
#include "engine/time.h"
#include "frame/settings/ab_test.h"
#include "platform/bridge/native_library.h"
#include "platform/bridge/qz_native.h"

namespace {

// A native library that answers the device id and the channel name.
class DeviceLibrary : public NativeLibrary {
 public:
  DeviceLibrary(std::string uid, std::string channel) : uid_(std::move(uid)), channel_(std::move(channel)) {}
  void CallActionVoid(int, const std::string&) override {}
  void CallActionVoidCallback(int, int, const std::string&) override {}
  std::string CallActionRetstring(int action, const std::string&) override {
    if (action == 105 || action == 112) return uid_;
    if (action == 126) return channel_;
    return "";
  }

 private:
  std::string uid_, channel_;
};

class AbTestTest : public testing::Test {
 protected:
  void TearDown() override {
    AbTest::IsOpenABTest = false;
    AbTest::GroupNumProbability = {1};
    AbTest::ABTYPE.clear();
    AbTest::confVersion.clear();
    engine::Prefs::DeleteAll();
    NativePlatform::Uninstall();
    QZNative::ResetInstance();
  }
  static void Device(const std::string& uid, const std::string& channel = "GOOGLE_PLAY") {
    // The QZNative instance is dropped before the new library goes in, so that answers come from
    // the device just installed.
    QZNative::ResetInstance();
    NativePlatform::Install(std::make_unique<DeviceLibrary>(uid, channel));
  }
  // Forgets the assigned group but leaves the install mark in the preferences.
  static void Fresh() {
    AbTest::ABTYPE.clear();
    AbTest::confVersion.clear();
  }
};

TEST_F(AbTestTest, WithTheSwitchOffNothingIsAssigned) {
  engine::Application::SetIdentity("com.example.game", "1.1.3");
  Device("00000a");
  AbTest::InstallInit();
  AbTest::LoginInit();
  EXPECT_EQ(AbTest::ABTYPE, "");
  EXPECT_EQ(AbTest::confVersion, "");
  EXPECT_FALSE(engine::Prefs::HasKey(AbTest::ABTESTSIGN));
  // Without an assigned version, the reported one is derived from the application version: 1.1.3
  // gives 1130.
  EXPECT_EQ(AbTest::ReportedConfVersion(), "1130");
}

TEST_F(AbTestTest, GroupsOfAMarkedInstall) {
  struct Case {
    std::vector<float> shares;
    std::string uid;
    std::string letter;  // empty: no group
  };
  // A single share is a number of equal groups, and the remainder picks the letter: 1 is b.
  // Several shares are added up until they pass the draw: 0.37 falls below the first 0.5, 0.75
  // needs the second, and 0.2 + 0.2 stops at 0.4.
  const Case cases[] = {
      {{3}, "abcdef00000a", "b"},      // 10 % 3 = 1
      {{0.5f, 0.5f}, "x000025", "a"},  // 37 % 100 -> 0.37
      {{0.5f, 0.5f}, "x00004b", "b"},  // 75 -> 0.75
      {{0.2f, 0.2f}, "x00004b", ""},   // the shares never reach 0.75
      {{3}, "12ab", ""},               // too short for a draw
      {{3}, "zzzzzzzz", ""},           // not hexadecimal
  };
  AbTest::IsOpenABTest = true;
  for (const Case& c : cases) {
    Fresh();
    Device(c.uid);
    AbTest::GroupNumProbability = c.shares;
    AbTest::InstallInit();
    AbTest::LoginInit();
    EXPECT_EQ(AbTest::ABTYPE, c.letter) << c.uid;
  }
  Fresh();
  Device("abcdef00000a");
  AbTest::GroupNumProbability = {3};
  // No InstallInit is needed here, since the mark written in the loop is still stored. The
  // remainder 1 also becomes the version.
  AbTest::LoginInit();
  EXPECT_EQ(AbTest::confVersion, "1");
  EXPECT_EQ(AbTest::ReportedConfVersion(), "1");
}

TEST_F(AbTestTest, InstallsFromBeforeTheTestAndAuditBuilds) {
  AbTest::IsOpenABTest = true;
  Device("00000a");
  // The shares are still the default single group, a, so the group after it is b.
  AbTest::LoginInit();  // not marked: the group after the last one
  EXPECT_EQ(AbTest::ABTYPE, "b");
  AbTest::LoginInit();  // assigned once per process
  EXPECT_EQ(AbTest::ABTYPE, "b");

  // Without this the b assigned above would be kept.
  Fresh();
  Device("00000a", "AUDIT");
  AbTest::InstallInit();
  AbTest::LoginInit();
  EXPECT_EQ(AbTest::ABTYPE, "a");
  EXPECT_EQ(AbTest::confVersion, "0");
}

TEST(AbTestLetters, OutsideTheAlphabetIsA) {
  EXPECT_EQ(AbTest::ASCIIToChar(97), "a");
  EXPECT_EQ(AbTest::ASCIIToChar(122), "z");
  EXPECT_EQ(AbTest::ASCIIToChar(123), "a");
  // 65 is a capital A; the accepted codes are those of the lower-case letters, 97 to 122.
  EXPECT_EQ(AbTest::ASCIIToChar(65), "a");
}

}  // namespace
