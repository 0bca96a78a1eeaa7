#pragma once
// The desktop's stand-in for a rewarded video: a few seconds of "video" that can be
// watched to the end (the reward is earned) or closed early (it is not). It is driven by
// frames; the desktop host draws it from the layout below and routes the mouse to it.
#include <functional>
#include <string>

class DesktopStandInVideo {
 public:
  enum class State { Hidden, Playing };

  // In reference pixels (1080 × 1920, origin top left), like the game's own layout.
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  };
  struct Layout {
    Rect panel{0, 0, 1080, 1920};
    Rect progressBar{90, 1000, 900, 40};
    Rect watchButton{140, 1300, 360, 140};
    Rect closeButton{580, 1300, 360, 140};
    const char* watchLabel = "watch to the end";
    const char* closeLabel = "close";
  };

  // Called with the reply action to send: 54 started, 53 reward earned, 55 closed.
  using ReplySink = std::function<void(int action)>;

  explicit DesktopStandInVideo(ReplySink sink, float seconds = 5.0f) : sink_(std::move(sink)), seconds_(seconds) {}

  // Starts playing (reply 54); ignored while a video already plays.
  void Show(const std::string& lockKey);
  void Tick(float unscaledDelta);
  void WatchToEnd();
  void Close();
  // A click while the video shows: the buttons act, and every click is taken from the game.
  bool Click(float refX, float refY);

  State state() const { return state_; }
  bool visible() const { return state_ == State::Playing; }
  float progress() const { return seconds_ > 0 ? elapsed_ / seconds_ : 1.0f; }
  float secondsLeft() const { return seconds_ - elapsed_; }
  const std::string& lockKey() const { return lockKey_; }
  static const Layout& layout();

 private:
  void Finish(bool earned);

  ReplySink sink_;
  float seconds_;
  float elapsed_ = 0;
  State state_ = State::Hidden;
  std::string lockKey_;
};
