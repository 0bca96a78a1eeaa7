#pragma once
// A video player: it plays a clip, the file "Video/<name>.webm" under the resources, at
// the clip's frame rate in real time, reports each new frame when asked to, and reports
// the loop point at the clip's end (then wraps when looping, else stops on the last
// frame). Pictures are decoded only when someone looks: a target render texture gets
// every new frame, and texture() hands out the current frame, decoded when it is read.
// Without either, as in the headless host, playing only moves the clock. A clip that is
// missing or cannot be decoded is logged once and shows nothing; its length is 0. A URL
// source has no known length, so it never reaches a loop point, and shows nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/texture/picture_source.h"

namespace engine {

class RenderTexture;
class VideoPicture;

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // False (logged) when there is no such clip file; the source is then empty.
  bool setClip(std::string_view name);
  void setUrl(std::string url);
  const std::string& clip() const { return clip_; }
  const std::string& url() const { return url_; }

  // The clip's header is read the first time one of these is asked.
  long frameCount() const;
  double frameRate() const;
  double length() const;

  // Plays from the start each time its object becomes active.
  bool playOnAwake() const { return playOnAwake_; }
  bool isLooping() const { return loop_; }
  void setLooping(bool loop) { loop_ = loop; }
  bool sendFrameReadyEvents() const { return sendFrameReady_; }
  void setSendFrameReadyEvents(bool send) { sendFrameReady_ = send; }

  // Where each new frame is drawn, scaled to its size; null: pictures only on demand.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void setTargetTexture(std::shared_ptr<RenderTexture> target);
  // The current frame, decoded when its Picture() is read; null without a clip.
  std::shared_ptr<PictureSource> texture() const;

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
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  void ShowFrameAt(double seconds);
  void Clear();

  std::string clip_;
  std::string url_;
  std::shared_ptr<VideoPicture> picture_;
  std::shared_ptr<RenderTexture> target_;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool sendFrameReady_ = false;
  bool playing_ = false;
  long frame_ = -1;
  double time_ = 0;
};

}  // namespace engine
