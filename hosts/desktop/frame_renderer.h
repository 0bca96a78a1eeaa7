#pragma once
// One picture of the game: the scene, the interface above it, the stand-in video above
// that while it plays, and this frame's immediate-mode labels over everything.
#include <SDL.h>

#include "hosts/desktop/interface_renderer.h"
#include "hosts/desktop/label_overlay.h"
#include "hosts/desktop/painter.h"
#include "hosts/desktop/scene_renderer.h"
#include "hosts/desktop/sprite_painter.h"
#include "hosts/desktop/text_measure.h"
#include "hosts/desktop/text_painter.h"
#include "hosts/desktop/video_overlay.h"

namespace temple::desktop {

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, TextMeasure& measure);

  void Draw(int windowWidth, int windowHeight);
  int drawCalls() const { return painter_.drawCalls(); }  // the last frame's

 private:
  std::vector<const engine::Sprite*> drawnSprites_;  // kept from frame to frame for its room
  Painter painter_;
  TextPainter texts_;
  SpritePainter sprites_;
  SceneRenderer scene_;
  InterfaceRenderer interface_;
  VideoOverlay video_;
  LabelOverlay labels_;
};

}  // namespace temple::desktop
