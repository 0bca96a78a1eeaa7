#include "engine/effects/video_player.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/params.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace engine {

void VideoPlayer::Clear() {
  Stop();
  clip_.clear();
  url_.clear();
  frameCount_ = 0;
  frameRate_ = 0;
}

bool VideoPlayer::setClip(std::string_view name) {
  Clear();
  const nlohmann::json* data = Resources::LoadJson("Video/" + std::string(name));
  const bool valid = data && data->is_object() && data->value("frameCount", -1L) > 0 && data->value("frameRate", 0.0) > 0;
  if (!valid) {
    Log::Error("no video clip \"Video/" + std::string(name) + "\" with a frame count and frame rate");
    return false;
  }
  clip_ = std::string(name);
  frameCount_ = data->value("frameCount", 0L);
  frameRate_ = data->value("frameRate", 0.0);
  return true;
}

void VideoPlayer::setUrl(std::string url) {
  Clear();
  url_ = std::move(url);
}

void VideoPlayer::Play() {
  if (clip_.empty() && url_.empty()) return;
  if (length() > 0 && time_ >= length()) {  // played to the end: again from the start
    time_ = 0;
    frame_ = -1;
  }
  playing_ = true;
  if (frame_ < 0) ShowFrameAt(time_);
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  frame_ = -1;
  time_ = 0;
}

void VideoPlayer::setFrame(long frame) {
  if (frameRate_ <= 0) return;
  setTime(static_cast<double>(frame) / frameRate_);
}

void VideoPlayer::setTime(double seconds) {
  const double end = length();
  time_ = std::max(0.0, end > 0 ? std::min(seconds, end) : seconds);
  ShowFrameAt(time_);
}

void VideoPlayer::ShowFrameAt(double seconds) {
  if (frameRate_ <= 0) return;  // a URL without a known rate shows no numbered frames
  const long shown = std::min(static_cast<long>(std::floor(seconds * frameRate_)), frameCount_ - 1);
  if (shown == frame_) return;
  frame_ = shown;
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
    time_ = std::fmod(time_, end);
    ShowFrameAt(time_);
  } else {
    time_ = end;
    ShowFrameAt(end);
    playing_ = false;
  }
  if (loopPointReached) loopPointReached(*this);
}

void VideoPlayer::Configure(const Params& params) {
  if (params.contains("clip")) setClip(params.name("clip", "video"));
  if (params.contains("url")) setUrl(params.value("url", ""));
  loop_ = params.value("loop", loop_);
  sendFrameReady_ = params.value("sendFrameReadyEvents", sendFrameReady_);
}

}  // namespace engine
