#pragma once
// Test-group assignment from the device id, for the analytics and the crash records.
// The master switch is off in this game, so no group is ever assigned.
#include <string>
#include <vector>

class AbTest {
 public:
  static inline bool IsOpenABTest = false;
  static inline const std::string ABTESTSIGN = "A_BTEST1.0.0";
  // One element n >= 1: n groups of equal size. Otherwise the groups' shares in order.
  static inline std::vector<float> GroupNumProbability = {1};
  static constexpr int a_ASCII = 97;
  static constexpr int z_ASCII = 122;
  static inline std::string ABTYPE;
  static inline std::string confVersion;

  static void InstallInit();
  static void LoginInit();
  static bool IsGrouping();
  static std::string ASCIIToChar(int asciiCode);

  // The configuration version the reports carry: the group when the test is on, else the
  // app version's digits padded with "0" to at least 4 characters ("1.1.3" -> "1130").
  static std::string ReportedConfVersion();
};
