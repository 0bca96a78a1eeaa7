#pragma once
// A wall-clock counter of seconds, kept in the preference store under its key (an empty
// key keeps it in memory only).
#include <string>

#include "platform/timing/local_clock.h"

class GameTimer {
 public:
  explicit GameTimer(std::string savekey);

  void TimeStart();
  void TimeEnd();
  int GetTotalTime();
  void ResetTime();
  void SaveTime(bool IsGet);

  LocalStamp Time;
  double TotalTime = 0;
  bool IsEnd = false;
  std::string savekey;

 private:
  void AddElapsed();
};
