/*
 * Runs a playback clock and turns its time into frame numbers. Play, Update and setTime all end in
 * ShowFrameAt, which alone moves `frame_` to a new frame, tells the VideoPicture, fills the target
 * and fires frameReady. A source without a frame rate keeps only the clock running.
 */
#include "engine/effects/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/video_picture.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/render/render_texture.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Stop runs before the picture is let go, because others may still hold it through texture() and
// should then see no frame.
void VideoPlayer::Clear() {
  Stop();
  clip_.clear();
  url_.clear();
  picture_.reset();
}

// The old source is dropped before the lookup, so a failed call leaves none. The file is only
// located here; VideoPicture opens it later.
bool VideoPlayer::setClip(std::string_view name) {
  Clear();
  const std::string path = "Video/" + std::string(name);
  const auto file = Resources::Resolve(path, {".webm"});
  if (!file) {
    Log::Error("no video clip \"" + path + ".webm\"");
    return false;
  }
  clip_ = std::string(name);
  picture_ = std::make_shared<VideoPicture>(file->string());
  return true;
}

void VideoPlayer::setUrl(std::string url) {
  Clear();
  url_ = std::move(url);
}

long VideoPlayer::frameCount() const { return picture_ ? picture_->frameCount() : 0; }
double VideoPlayer::frameRate() const { return picture_ ? picture_->frameRate() : 0; }

// 75 frames at 30 a second give 2.5 seconds; 0 means the length is not known.
double VideoPlayer::length() const {
  const double rate = frameRate();
  return rate > 0 ? static_cast<double>(frameCount()) / rate : 0;
}

void VideoPlayer::setTargetTexture(std::shared_ptr<RenderTexture> target) {
  target_ = std::move(target);
  // ShowFrameAt skips a frame that is already current, so a paused player would leave a new target
  // undrawn without this.
  if (target_ && picture_ && frame_ >= 0) picture_->DrawInto(frame_, *target_);
}

std::shared_ptr<PictureSource> VideoPlayer::texture() const { return picture_; }

void VideoPlayer::Play() {
  if (clip_.empty() && url_.empty()) return;
  if (length() > 0 && time_ >= length()) {  // played to the end: again from the start
    time_ = 0;
    frame_ = -1;
  }
  playing_ = true;
  // After a pause `frame_` is still set and playback simply goes on; only a stopped or rewound
  // player shows a frame here.
  if (frame_ < 0) ShowFrameAt(time_);
}

void VideoPlayer::OnEnable() {
  if (playOnAwake_) Play();
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  frame_ = -1;
  time_ = 0;
  if (picture_) picture_->Want(-1);
}

void VideoPlayer::setFrame(long frame) {
  const double rate = frameRate();
  if (rate <= 0) return;
  setTime(static_cast<double>(frame) / rate);
}

void VideoPlayer::setTime(double seconds) {
  const double end = length();
  // An unknown length sets no upper bound. A time equal to the length is allowed, and ShowFrameAt
  // maps it to the last frame.
  time_ = std::max(0.0, end > 0 ? std::min(seconds, end) : seconds);
  ShowFrameAt(time_);
}

void VideoPlayer::ShowFrameAt(double seconds) {
  const double rate = frameRate();
  if (rate <= 0) return;  // nothing to number: a URL, or a clip that cannot be read
  const long shown = std::min(static_cast<long>(std::floor(seconds * rate)), frameCount() - 1);
  // Keeps frameReady to one call per change of frame. A slow update may jump several frames, and
  // only the one it lands on is reported.
  if (shown == frame_) return;
  frame_ = shown;
  picture_->Want(frame_);
  if (target_) picture_->DrawInto(frame_, *target_);
  if (sendFrameReady_ && frameReady) frameReady(*this, frame_);
}

void VideoPlayer::Update() {
  if (!playing_) return;
  time_ += Time::unscaledDeltaTime();
  const double end = length();
  if (end <= 0 || time_ < end) {
    ShowFrameAt(time_);
    return;
  }
  if (loop_) {
    // Keeps the overshoot so the loop stays in time: 2.62 seconds into a 2.5 second clip becomes
    // 0.12, which is frame 3 at 30 a second.
    time_ = std::fmod(time_, end);
    ShowFrameAt(time_);
  } else {
    time_ = end;
    ShowFrameAt(end);
    playing_ = false;
  }
  // Called last, so the handler sees the settled state and may call Play or change the clip
  // without being overwritten.
  if (loopPointReached) loopPointReached(*this);
}

void VideoPlayer::Configure(const Params& params) {
  if (params.contains("clip")) setClip(params.name("clip", "video"));
  // setUrl clears the clip, so the URL wins when both are given.
  if (params.contains("url")) setUrl(params.value("url", ""));
  loop_ = params.value("loop", loop_);
  playOnAwake_ = params.value("playOnAwake", playOnAwake_);
  sendFrameReady_ = params.value("sendFrameReadyEvents", sendFrameReady_);
}

}  // namespace engine
