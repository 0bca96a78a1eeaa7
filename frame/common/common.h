#pragma once

// The game's facade for sound effects by sound key. First version: the effects switch and
// the sound-table lookup with its warning; choosing and playing the clip arrives with the
// sound facade.
#include <string>
#include <string_view>

class Common {
 public:
  // The effect id, or -1: effects switched off, or a key the sound table does not hold
  // (logged as "not found SoundEffect key:<key>").
  static int PlaySoundEffect(std::string_view soundKey);

  // The start-up's calls (common_startup.cpp).
  static void Reset(const std::string& languageName);
  // The reminder text of a key in the settings asset's language, English when that text
  // is empty; the empty text for a key without a row.
  static std::string GetString(const std::string& key);
  // Whether the distribution channel is an audit build ("TELECOM" or "AUDIT").
  static bool IsAuditPackage();
};
