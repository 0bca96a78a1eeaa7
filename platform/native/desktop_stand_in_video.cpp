/*
 * Runs a two-state video timer that reports through the sink. Show starts it, and the end comes
 * from Tick reaching the length, WatchToEnd, Close or a click on a button. These endings meet in
 * Finish, which sends 55, preceded by 53 when the reward is earned.
 */
#include "platform/native/desktop_stand_in_video.h"

#include <algorithm>

#include "engine/log.h"

void DesktopStandInVideo::Show(const std::string& lockKey) {
  if (state_ == State::Playing) {
    engine::Log::Warning("A rewarded video is already playing; " + lockKey + " ignored");
    return;
  }
  state_ = State::Playing;
  elapsed_ = 0;
  lockKey_ = lockKey;
  sink_(54);
}

void DesktopStandInVideo::Tick(float unscaledDelta) {
  if (state_ != State::Playing) return;
  // A negative delta counts as zero and the sum is capped: at 4.9 of 5 seconds, a 0.3 second frame
  // gives 5, not 5.2.
  elapsed_ = std::min(seconds_, elapsed_ + std::max(0.0f, unscaledDelta));
  // Frame times summed in floats fall a hair short of the length they add up to.
  constexpr float kSlack = 1e-4f;
  if (elapsed_ + kSlack >= seconds_) Finish(true);
}

void DesktopStandInVideo::WatchToEnd() {
  if (state_ != State::Playing) return;
  elapsed_ = seconds_;
  Finish(true);
}

void DesktopStandInVideo::Close() {
  if (state_ == State::Playing) Finish(false);
}

bool DesktopStandInVideo::Click(float refX, float refY) {
  if (!visible()) return false;
  if (layout().watchButton.Contains(refX, refY))
    WatchToEnd();
  else if (layout().closeButton.Contains(refX, refY))
    Close();
  return true;
}

const DesktopStandInVideo::Layout& DesktopStandInVideo::layout() {
  static const Layout layout;
  return layout;
}

void DesktopStandInVideo::Finish(bool earned) {
  // Set before the replies, so a sink that asks visible() already gets false.
  state_ = State::Hidden;
  if (earned) sink_(53);
  sink_(55);
}
