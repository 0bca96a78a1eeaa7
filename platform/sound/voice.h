#pragma once
// The player's sound switches, stored as "1"/"0" (never stored reads as on), and the
// background-music control that the music switch drives.
#include <string>

class Voice {
 public:
  static inline const std::string voice = "GameSetting_voice";
  static inline const std::string music = "GameSetting_music";
  static inline const std::string vibrator = "GameSetting_vibrator";
  static inline const std::string touchFeedback = "GameSetting_touchFeedback";

  static inline std::string BgMusicName = "BGM:bg";
  static inline bool IsPlayingBackMusic = false;
  static inline bool IsPauseBackMusic = false;

  static bool GetVoice();
  static void SetVoice(bool able);
  static bool GetMusic();
  static void SetMusic(bool able, bool DoMusic);
  static void PlayBgMusic();
  static void PauseBackMusic();
  static void PlayNewBgMusic(const std::string& musicName);
  static bool GetVibrator();
  static void SetVibrator(bool able);
  static bool GetTouchFeedback();
  static void SetTouchFeedback(bool able);
};
