/*
 * Adds up wall-clock time in laps: StartRecord sets the stamp, and each RecordTime adds the
 * seconds since it.
 */
#pragma once
// A wall-clock stopwatch: accumulates the seconds between stamps.
#include "platform/timing/local_clock.h"

class TimeRecord {
 public:
  LocalStamp time = EarliestLocalStamp();
  double totalSeconds = 0;

  void StartRecord() { time = LocalClockNow(); }
  double GetTime() const { return SecondsBetween(time, LocalClockNow()); }
  void RecordTime() {
    const LocalStamp now = LocalClockNow();
    totalSeconds += SecondsBetween(time, now);
    // Moving the stamp keeps the next lap from counting these seconds again.
    time = now;
  }
  void ResetRecordTime() { totalSeconds = 0; }
  double GetRecordTime() const { return totalSeconds; }
};
