#pragma once
// The scene under the interface, seen by the main camera: figures (as placeholders until
// their art exists, named after their skeleton and what it plays) and world texts,
// lower layers first and, within a layer, farther from the camera first.
#include "hosts/desktop/painter.h"
#include "hosts/desktop/sprite_painter.h"
#include "hosts/desktop/text_painter.h"

namespace temple::desktop {

class SceneRenderer {
 public:
  SceneRenderer(SpritePainter& sprites, TextPainter& texts) : sprites_(sprites), texts_(texts) {}

  void Draw();

 private:
  SpritePainter& sprites_;
  TextPainter& texts_;
};

}  // namespace temple::desktop
