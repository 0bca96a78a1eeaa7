#pragma once
// What a caller fills to play music or an effect. A new record has every text empty,
// every number 0 and the flag false.
#include <string>

class SoundBaseInfo {
 public:
  std::string Key;
  std::string Category;
  std::string Name;  // clip names below the audio folder, joined by ":"
  std::string PlayMode;
  float Duration = 0;
  float Delay = 0;
  bool IsLoop = false;
  std::string MutexSoundID;         // keys joined by ","
  std::string MutexAndStopSoundID;  // keys joined by ","
  float Volume = 0;
  int FadeInCurveId = 0;
  int FadeOutCurveId = 0;
  float FadeInTime = 0;
  float FadeOutTime = 0;
  float PitchMin = 0;
  float PitchMax = 0;
};
