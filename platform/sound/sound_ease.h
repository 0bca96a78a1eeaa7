#pragma once
// The named easing curves of the sound fades, chosen by ease id.
enum class SoundEase { Linear, OutCubic, InCubic, OutQuint, InQuint, InOutQuad, InOutQuart };

// 2 OutCubic, 3 InCubic, 4 OutQuint, 5 InQuint, 6 InOutQuad, 7 InOutQuart; any other id Linear.
SoundEase SoundEaseFromId(int curveId);
// The eased share of the way at t in [0, 1].
float ApplySoundEase(SoundEase ease, float t);
