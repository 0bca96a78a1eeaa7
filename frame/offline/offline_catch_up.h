#pragma once
// The offline catch-up: applies the time since the last save to the save record. It
// lowers the countdowns the map's per-frame pass lowers, settles the ones that end in the
// absence or parks them just above zero for the next pass to end, adds the street
// invitations earned, offers the offline coin reward after more than 120 s away, and saves.
// A record never saved, or a clock set back since the last save, changes nothing.
class OfflineCatchUp {
 public:
  static void Run();

  // The whole seconds from the last save to now, truncated toward zero; negative when
  // the clock was set back.
  static long long SecondsAway();
};
