#pragma once
// Plays a video into an interface image, beside the engine's VideoPlayer on the same
// object, with an optional seek bar and step buttons bound to its operations in the
// template. In Image mode each frame is drawn into a screen-sized render texture and
// copied into one texture that the image shows through one sprite, both made once; in
// RawImage mode the raw image is handed the player's own picture; in None mode it only
// follows the player.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/texture/texture2d.h"

namespace engine {
class Image;
class RawImage;
class RenderTexture;
class Slider;
class VideoPlayer;
struct Sprite;
}  // namespace engine

class UIVideoPlayer : public engine::Component {
 public:
  enum class UIMode { None = 0, Image = 1, RawImage = 2 };
  struct Clip {
    std::string name;
  };
  struct Url {
    std::string address;
  };

  UIMode GLUI = UIMode::None;
  float progressValue = 4;
  std::shared_ptr<engine::RenderTexture> movie;
  engine::Handle<engine::Image> image;
  engine::Handle<engine::RawImage> rawImage;
  engine::Handle<engine::VideoPlayer> player;
  engine::Handle<engine::Slider> slider;

  void SetVideoClip(const Clip& clip, bool play);
  void SetVideoClip(const Url& url, bool play);
  void Play(bool replay);
  void PlayOrPause();
  void Pause();
  void Stop();
  // The clip's length in whole seconds, rounded to nearest.
  int GetTime() const;
  void SetTime(float seconds);
  void OnValueChanged(float value);
  void ProgressPlus();
  void ProgressSub();

  // The picture the image shows in Image mode; null before the first frame.
  const std::shared_ptr<engine::Texture2D>& frameTexture() const { return texture_; }

  // "GLUI": "None" | "Image" | "RawImage"; "progressValue"; "slider": the seek bar.
  void Configure(const engine::Params& params) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FrameReady();
  void EndReached();

  std::shared_ptr<engine::Texture2D> texture_;
  std::shared_ptr<engine::Sprite> sprite_;
};
