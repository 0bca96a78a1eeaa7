#pragma once
// The rescue of the next retainer, shared by the offer that starts it and the claim on
// the room-12 widget. At most eight retainers live in room 12; retainer r + 11 is the
// next one while r are held.
#include <string>

struct RetainerRescue {
  static constexpr int kMostRetainers = 8;
  static constexpr int kFirstRetainer = 11;

  // The monk number of the next retainer, or 0 when all eight are held.
  static int NextRetainer();
  // Claims an ended rescue: the retainer joins at his number's index, the arrival panel
  // opens, room 12 redraws and the record is saved. Only at exactly 0; false otherwise.
  static bool Claim();
};
