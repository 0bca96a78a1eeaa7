#pragma once
// The audio output's master (listener) volume around videos and ads.
class MasterVolume {
 public:
  static float Get();
  static void Set(float volume);
  static void Silence() { Set(0.0f); }
  // Back to 1, unless the sound player's master mute is on.
  static void RestoreUnlessMuted();
};
