#pragma once
// The desktop native library's stand-in rewarded video, drawn over everything while it
// plays, and the clicks it takes from the game meanwhile.
#include "hosts/desktop/painter.h"
#include "hosts/desktop/text_painter.h"
#include "platform/native/desktop_stand_in_video.h"

namespace temple::desktop {

// The installed desktop library's video; null when another library is installed.
DesktopStandInVideo* StandInVideo();

class VideoOverlay {
 public:
  VideoOverlay(Painter& painter, TextPainter& texts) : painter_(painter), texts_(texts) {}

  void Draw(int windowWidth, int windowHeight);
  // A press at window pixels (origin top left); true when the video took it.
  static bool Press(int x, int y, int windowWidth, int windowHeight);

 private:
  Painter& painter_;
  TextPainter& texts_;
};

}  // namespace temple::desktop
