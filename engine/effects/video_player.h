#pragma once
// A video player as the clock sees it: it counts frames of a clip at the clip's frame
// rate in real time, reports each new frame when asked to, and reports the loop point
// at the clip's end (then wraps when looping, else stops on the last frame). A clip is
// the JSON resource "Video/<name>": { "frameCount": 240, "frameRate": 30 }. A URL
// source has no known length, so it never reaches a loop point.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  // False (logged) when the clip resource is absent or malformed; the source is then empty.
  bool setClip(std::string_view name);
  void setUrl(std::string url);
  const std::string& clip() const { return clip_; }
  const std::string& url() const { return url_; }

  long frameCount() const { return frameCount_; }
  double frameRate() const { return frameRate_; }
  double length() const { return frameRate_ > 0 ? static_cast<double>(frameCount_) / frameRate_ : 0; }

  bool isLooping() const { return loop_; }
  void setLooping(bool loop) { loop_ = loop; }
  bool sendFrameReadyEvents() const { return sendFrameReady_; }
  void setSendFrameReadyEvents(bool send) { sendFrameReady_ = send; }

  void Play();
  void Pause();
  void Stop();  // back to the start, no frame shown (frame −1)
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return !playing_ && frame_ >= 0; }

  // The frame shown now; −1 before the first.
  long frame() const { return frame_; }
  void setFrame(long frame);
  double time() const { return time_; }
  void setTime(double seconds);

  std::function<void(VideoPlayer&)> loopPointReached;
  std::function<void(VideoPlayer&, long frame)> frameReady;

  void Configure(const Params& params) override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  void ShowFrameAt(double seconds);
  void Clear();

  std::string clip_;
  std::string url_;
  long frameCount_ = 0;
  double frameRate_ = 0;
  bool loop_ = false;
  bool sendFrameReady_ = false;
  bool playing_ = false;
  long frame_ = -1;
  double time_ = 0;
};

}  // namespace engine
