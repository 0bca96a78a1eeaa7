/*
 * Places an install in a test group and turns the group into a letter and a version text.
 * InstallInit stores a mark in the preferences, and LoginInit reads it to choose between a draw
 * from the device id and a fixed group for unmarked installs. Both do nothing while IsOpenABTest
 * is false, and ReportedConfVersion then answers from the app version.
 */
#include "frame/settings/ab_test.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "frame/common/common.h"
#include "platform/bridge/qz_native.h"

namespace {

// The last six characters of the device id read as a hexadecimal number; none when the
// id is shorter or those characters are not hexadecimal digits.
std::optional<std::uint32_t> DeviceDraw() {
  const std::string id = QZNative::Instance().GetDeviceUID();
  if (id.size() < 6) return std::nullopt;
  std::uint32_t draw = 0;
  for (const char c : id.substr(id.size() - 6)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    // Six digits give at most 0xFFFFFF, which fits the 32-bit draw.
    draw = draw * 16 + static_cast<std::uint32_t>(digit);
  }
  return draw;
}

bool SingleShare() { return AbTest::GroupNumProbability.size() == 1 && AbTest::GroupNumProbability[0] >= 1; }

// The group of a marked install; none when the draw fits no share.
std::optional<int> GroupOfDraw() {
  const auto draw = DeviceDraw();
  if (!draw) {
    engine::Log::Warning("AbTest: the device id does not end in six hexadecimal digits; no group");
    return std::nullopt;
  }
  const auto& shares = AbTest::GroupNumProbability;
  // With {3}, a draw of 10 gives 10 % 3, group 1.
  if (SingleShare()) return static_cast<int>(*draw % static_cast<std::uint32_t>(static_cast<int>(shares[0])));
  const float r = static_cast<float>(*draw % 100) * 0.01f;
  float sum = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    sum += shares[i];
    // With {0.2, 0.5}, a draw of 130 gives r = 0.30, above 0.2 but within 0.7, so group 1.
    if (r <= sum) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

void AbTest::InstallInit() {
  if (IsOpenABTest) engine::Prefs::SetInt(ABTESTSIGN, 1);
}

bool AbTest::IsGrouping() { return !Common::IsAuditPackage(); }

std::string AbTest::ASCIIToChar(int asciiCode) {
  return asciiCode >= a_ASCII && asciiCode <= z_ASCII ? std::string(1, static_cast<char>(asciiCode)) : "a";
}

void AbTest::LoginInit() {
  // A non-empty ABTYPE ends the call, so a later login keeps the group.
  if (!IsOpenABTest || !ABTYPE.empty()) return;
  std::optional<int> group = 0;
  if (IsGrouping()) {
    if (engine::Prefs::GetInt(ABTESTSIGN, 0) != 0) {
      group = GroupOfDraw();
    } else {
      // Unmarked installs get the number after the last drawn group: {3} draws 0 to 2, so they get
      // 3, letter d.
      group = SingleShare() ? static_cast<int>(GroupNumProbability[0]) : static_cast<int>(GroupNumProbability.size());
    }
  }
  if (!group) return;
  ABTYPE = ASCIIToChar(a_ASCII + *group);
  confVersion = std::to_string(*group);
}

std::string AbTest::ReportedConfVersion() {
  if (IsOpenABTest) return confVersion;
  std::string digits = engine::Application::Version();
  std::erase(digits, '.');
  if (digits.size() < 4) digits.append(4 - digits.size(), '0');
  return digits;
}
