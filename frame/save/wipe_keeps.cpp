#include "frame/save/wipe_keeps.h"

#include <array>
#include <string>

#include "frame/settings/ab_test.h"
#include "platform/analytics/fd_broken_network_log.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/bridge/qz_native.h"
#include "platform/sound/voice.h"

bool KeptByTheWipe(std::string_view key) {
  // The first-run flags and the install report must not be sent again, the sequence
  // numbers must not start over, the player's sound switches stay as set, and events
  // held back for want of a network are still to be sent. The test group is drawn once
  // per install, with the install report.
  static const std::array<std::string, 12> kept = {
      QZNative::kFirstRunKey,          QZNative::kFirstRunKey2,         Voice::voice,
      Voice::music,                    Voice::vibrator,                 Voice::touchFeedback,
      FendrakeHelper::kInstallKey,     FendrakeHelper::kSeqKey,         FendrakeHelper::kSessionIndexKey,
      FendrakeHelper::kSessionOverKey, FDBrokenNetworkLog::FDKeyName, AbTest::ABTESTSIGN,
  };
  for (const std::string& name : kept)
    if (name == key) return true;
  return false;
}
