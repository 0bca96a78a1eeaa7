#include "hosts/desktop/video_overlay.h"

#include <cmath>
#include <string>

#include "hosts/desktop/sprite_painter.h"
#include "platform/bridge/native_library.h"
#include "platform/native/desktop_native_library.h"

namespace temple::desktop {
namespace {

constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;
constexpr int kLabelSize = 56, kCountdownSize = 96;  // reference pixels

struct Mapping {
  float sx, sy, height;
  // A reference rectangle (origin top left) as a frame on the screen (origin bottom left).
  Frame Of(const DesktopStandInVideo::Rect& r) const {
    // In a window 960 high sy is 0.5, so a rectangle at y 100 and 200 high has its bottom edge at
    // 960 - 150 = 810.
    return {{r.x * sx, height - (r.y + r.height) * sy}, {r.width * sx, 0}, {0, r.height * sy}};
  }
};

void Label(TextPainter& texts, const Mapping& map, const DesktopStandInVideo::Rect& r, const std::string& text,
           int size) {
  TextStyle style{size, engine::TextAnchor::MiddleCenter, true, engine::Color::White()};
  // The local size stays in reference pixels, so the line breaks do not change with the window;
  // the vertical scale sets the glyph resolution.
  texts.Draw(map.Of(r), {r.width, r.height}, map.sy, text, style);
}

}  // namespace

DesktopStandInVideo* StandInVideo() {
  // The cast gives null for another kind of library and for none.
  auto* library = dynamic_cast<DesktopNativeLibrary*>(NativePlatform::Library());
  return library ? &library->video() : nullptr;
}

void VideoOverlay::Draw(int windowWidth, int windowHeight) {
  const DesktopStandInVideo* video = StandInVideo();
  if (!video || !video->visible()) return;
  const auto& layout = DesktopStandInVideo::layout();
  const Mapping map{static_cast<float>(windowWidth) / kReferenceWidth,
                    static_cast<float>(windowHeight) / kReferenceHeight, static_cast<float>(windowHeight)};
  const std::vector<Polygon> whole = WholeSquare();
  painter_.Fill(map.Of(layout.panel), whole, {0.05f, 0.05f, 0.08f, 0.94f});

  const auto& bar = layout.progressBar;
  painter_.Fill(map.Of(bar), whole, {0.25f, 0.25f, 0.3f, 1});
  // The region is the left part of the unit square: progress 0.25 fills the first quarter.
  painter_.Fill(map.Of(bar), {{{0, 0}, {video->progress(), 0}, {video->progress(), 1}, {0, 1}}}, {0.95f, 0.75f, 0.2f, 1});
  // Starts 200 above the bar and is 160 high, leaving a gap of 40.
  const DesktopStandInVideo::Rect countdown{bar.x, bar.y - 200, bar.width, 160};
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time remains.
  Label(texts_, map, countdown, std::to_string(static_cast<int>(std::ceil(video->secondsLeft()))), kCountdownSize);

  const auto button = [&](const DesktopStandInVideo::Rect& r, const char* label, engine::Color color) {
    painter_.Fill(map.Of(r), ShapePolygons(engine::SpriteShape::RoundedRectangle, map.Of(r).PixelSize()), color);
    Label(texts_, map, r, label, kLabelSize);
  };
  button(layout.watchButton, layout.watchLabel, {0.2f, 0.55f, 0.3f, 1});
  button(layout.closeButton, layout.closeLabel, {0.55f, 0.22f, 0.2f, 1});
}

bool VideoOverlay::Press(int x, int y, int windowWidth, int windowHeight) {
  DesktopStandInVideo* video = StandInVideo();
  if (!video || !video->visible() || windowWidth <= 0 || windowHeight <= 0) return false;
  // Both origins are top left, so y is scaled but not flipped: x 270 in a window 540 wide becomes
  // 540.
  return video->Click(static_cast<float>(x) * kReferenceWidth / static_cast<float>(windowWidth),
                      static_cast<float>(y) * kReferenceHeight / static_cast<float>(windowHeight));
}

}  // namespace temple::desktop
