/*
 * Connects a video player to an image and a seek bar. Start finds the components and hooks the
 * player's events; until it has run, `player` is empty and the control methods do nothing. From
 * then on Update carries the picture to the image, while the frame events move the bar. In the
 * other direction, OnValueChanged and the step methods go through SetTime, which seeks by frame
 * number.
 */
#include "screens/frame/video/ui_video_player.h"

#include <cmath>

#include "engine/effects/video_player.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/params.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kMovieDepth = 24;

}  // namespace

void UIVideoPlayer::Configure(const engine::Params& params) {
  Component::Configure(params);
  GLUI = params.enumeration("GLUI", GLUI,
                            {{"None", UIMode::None}, {"Image", UIMode::Image}, {"RawImage", UIMode::RawImage}});
  progressValue = params.value("progressValue", progressValue);
  params.reference("slider", slider);
}

void UIVideoPlayer::Start() {
  movie = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(), kMovieDepth);
  engine::VideoPlayer* video = gameObject().GetComponent<engine::VideoPlayer>();
  if (!video) return;
  player = video->handle<engine::VideoPlayer>();
  // Asks the player for the frameReady events that move the bar.
  video->setSendFrameReadyEvents(true);
  if (GLUI == UIMode::RawImage) {
    if (auto* raw = gameObject().GetComponent<engine::RawImage>()) rawImage = raw->handle<engine::RawImage>();
    // With no target texture set, Update takes the picture from the player itself; in Image mode
    // the frames go to `movie` and are read back from there.
    video->setTargetTexture(nullptr);
  } else if (GLUI == UIMode::Image) {
    if (auto* own = gameObject().GetComponent<engine::Image>()) image = own->handle<engine::Image>();
    video->setTargetTexture(movie);
  }
  // The callbacks hold a handle instead of `this`, so an event arriving after this component is
  // gone does nothing.
  const auto self = handle<UIVideoPlayer>();
  video->loopPointReached = [self](engine::VideoPlayer&) {
    if (UIVideoPlayer* ui = self.get()) ui->EndReached();
  };
  video->frameReady = [self](engine::VideoPlayer&, long) {
    if (UIVideoPlayer* ui = self.get()) ui->FrameReady();
  };
  // The top of the bar is the length in seconds, so a bar value can be passed to SetTime as it is.
  if (engine::Slider* bar = slider.get()) bar->setRange(bar->minValue(), static_cast<float>(GetTime()));
}

void UIVideoPlayer::Update() {
  engine::VideoPlayer* video = player.get();
  if (!video) return;
  if (GLUI == UIMode::Image) {
    const std::shared_ptr<engine::RenderTexture>& target = video->targetTexture();
    engine::Image* shown = image.get();
    if (!target || !shown) return;
    // The texture and its sprite are rebuilt only if the target's size changes; otherwise the same
    // pair is reused and just the pixels are replaced.
    if (!texture_ || texture_->width() != target->width() || texture_->height() != target->height()) {
      texture_ = std::make_shared<engine::Texture2D>(target->width(), target->height());
      sprite_ = std::make_shared<engine::Sprite>();
      sprite_->name = "movie";
      sprite_->size = {static_cast<float>(target->width()), static_cast<float>(target->height())};
      sprite_->pivot = {0.5f, 0.5f};
      sprite_->texture = texture_;
    }
    texture_->ReadPixels(*target, 0, 0, target->width(), target->height(), 0, 0);
    texture_->Apply();
    if (shown->sprite() != sprite_) shown->setSprite(sprite_);
  } else if (GLUI == UIMode::RawImage) {
    engine::RawImage* shown = rawImage.get();
    // The raw image keeps what it has until the player offers a picture, and is set again only
    // when that picture is a different one.
    if (shown && video->texture() && shown->picture() != video->texture()) shown->setPicture(video->texture());
  }
}

void UIVideoPlayer::OnDestroy() {
  if (engine::VideoPlayer* video = player.get()) {
    video->loopPointReached = nullptr;
    video->frameReady = nullptr;
  }
}

// The bar follows the player without seeking it: only the player's own moves of the bar do.
void UIVideoPlayer::FrameReady() {
  engine::Slider* bar = slider.get();
  engine::VideoPlayer* video = player.get();
  // The cast through long drops the fraction, so the bar moves in whole seconds: 7.9 shows as 7.
  if (bar && video) bar->SetValueWithoutNotify(static_cast<float>(static_cast<long>(video->time())));
}

void UIVideoPlayer::EndReached() {
  engine::Slider* bar = slider.get();
  engine::VideoPlayer* video = player.get();
  if (!bar || !video) return;
  // Sets the bar to its full length, which the truncated time can miss: a clip of 10.6 s has
  // length 11, but its last frames show 10.
  bar->SetValueWithoutNotify(static_cast<float>(GetTime()));
  video->Pause();
}

// Clip and Url are separate types so that a clip name and an address, both plain strings, select
// different overloads.
void UIVideoPlayer::SetVideoClip(const Clip& clip, bool play) {
  engine::VideoPlayer* video = player.get();
  if (!video) return;
  video->setClip(clip.name);
  if (play) video->Play();
}

void UIVideoPlayer::SetVideoClip(const Url& url, bool play) {
  engine::VideoPlayer* video = player.get();
  if (!video) return;
  video->setUrl(url.address);
  if (play) video->Play();
}

void UIVideoPlayer::Play(bool replay) {
  engine::VideoPlayer* video = player.get();
  if (!video) return;
  if (replay) video->setFrame(0);
  video->Play();
}

void UIVideoPlayer::PlayOrPause() {
  engine::VideoPlayer* video = player.get();
  if (!video) return;
  if (video->isPlaying()) video->Pause();
  else video->Play();
}

void UIVideoPlayer::Pause() {
  if (engine::VideoPlayer* video = player.get()) video->Pause();
}

void UIVideoPlayer::Stop() {
  if (engine::VideoPlayer* video = player.get()) video->Stop();
}

int UIVideoPlayer::GetTime() const {
  const engine::VideoPlayer* video = player.get();
  // Without a player or a known frame rate the length is 0, which also avoids dividing by zero.
  if (!video || video->frameRate() <= 0) return 0;
  // Adding 0.5 before the cast rounds to nearest: 255 frames at 30 per second are 8.5 s, which
  // gives 9.
  return static_cast<int>(static_cast<double>(video->frameCount()) / video->frameRate() + 0.5);
}

// Turns seconds into a frame number, 4 s at 30 frames per second being frame 120. It also starts
// playback, even if the video was paused.
void UIVideoPlayer::SetTime(float seconds) {
  engine::VideoPlayer* video = player.get();
  if (!video) return;
  video->setFrame(static_cast<long>(video->frameRate() * seconds));
  video->Play();
}

void UIVideoPlayer::OnValueChanged(float value) { SetTime(std::trunc(value)); }

// The pause holds only until SetTime plays again. From 10.6 s with a step of 4, the sum 14.6 is
// cut to 14.
void UIVideoPlayer::ProgressPlus() {
  Pause();
  if (engine::VideoPlayer* video = player.get())
    SetTime(std::trunc(static_cast<float>(video->time()) + progressValue));
}

void UIVideoPlayer::ProgressSub() {
  Pause();
  if (engine::VideoPlayer* video = player.get())
    SetTime(std::trunc(static_cast<float>(video->time()) - progressValue));
}
