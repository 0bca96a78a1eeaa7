#pragma once

// Small functions shared by the whole game: table-cell splitters, the countdown clock
// text, exponent notation written out as digits, and a draw of random integers.
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

class GameCommon {
 public:
  // An interface skeleton: shown, given the time scale, put back to its set-up pose, its
  // tracks cleared and the animation started on the track.
  static void ShowGLUISkeleton(engine::SkeletonGraphic& skeleton, std::string_view animationName, bool isLoop,
                               int trackIndex, float timeScale);
  // The interface skeleton on an interface element; an element without one is logged.
  static void ShowGLUISkeleton(engine::GameObject& element, std::string_view animationName, bool isLoop,
                               int trackIndex, float timeScale);
  // A world skeleton: set-up pose, then, when it has an animation state, its tracks
  // cleared and the animation started on track 0. Neither shown nor re-timed.
  static void ShowSkeletonAnimation(engine::SkeletonAnimation& skeleton, std::string_view animationName,
                                    bool isLoop);
  static void ShowSkeletonAnimation(engine::GameObject& figure, std::string_view animationName, bool isLoop);

  // The pieces between every "," (or ":"), empty pieces kept: "" gives {""}.
  static std::vector<std::string> StringToList_comma(std::string_view s);
  static std::vector<std::string> StringToList_colon(std::string_view s);

  // A text holding an upper-case "E" read as a 96-bit scaled decimal and written as plain
  // digits ("1.5E+10" -> "15000000000"); any other text unchanged. Throws
  // std::invalid_argument for a text that is no number, std::overflow_error beyond the
  // decimal's range.
  static std::string ScientificNotationChangeToD(std::string_view strData);

  // "mm:ss", or "hh:mm:ss" from one hour on when isShowHour. Negative or not-a-number
  // seconds read as 0.
  static std::string TransTimeSecondIntToString(float second, bool isShowHour);

  // ResultCount integers drawn uniformly from the bounds, in drawing order; with isSame
  // false no number repeats, and the draw stops early once every number is taken.
  static std::vector<int> GetRandom(int minNum, bool isIncludeMinNum, int maxNum, bool isIncludeMaxNum,
                                    int ResultCount, std::mt19937& rm, bool isSame);
};
