// Extensions over scene objects, interface rectangles, textures and buttons.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "frame/common/extensions.h"
#include "frame/tween/anim_system.h"
#include "frame/widgets/event_trigger_listener.h"
#include "platform/bridge/text_split.h"

namespace {

// One id for the press and release tweens of every button set up by OnUpClick, so a check on it
// covers all of them and not just the clicked one.
constexpr const char* kButtonTweenId = "common_button_rotate";

// Texture rows are stored from the top; these helpers count them from the bottom.
engine::Color32 PixelFromBottom(const engine::Texture2D& texture, int column, int row) {
  // In a texture 4 rows high, row 0 from the bottom is stored row 3, and row 3 is stored row 0.
  return texture.GetPixel(column, texture.height() - 1 - row);
}
void SetPixelFromBottom(engine::Texture2D& texture, int column, int row, engine::Color32 color) {
  texture.SetPixel(column, texture.height() - 1 - row, color);
}

}  // namespace

std::string Extensions::GetHierarchyPath(const engine::GameObject* object) {
  if (object == nullptr) return {};
  std::string path = object->name();
  for (const engine::GameObject* up = object->parent(); up != nullptr; up = up->parent()) {
    // Each ancestor goes in front of what is there, so the root ends up first: "C", then "B/C",
    // then "A/B/C".
    path = up->name() + "/" + path;
  }
  return path;
}

std::string Extensions::GetHierarchyPath(const engine::Transform* transform) {
  if (transform == nullptr) return {};
  return "/" + GetHierarchyPath(&transform->gameObject());
}

engine::GameObject* Extensions::FindByHierarchyPath(std::string_view path) {
  if (path.empty()) return nullptr;
  const std::vector<std::string> pieces = SplitKeepingEmpty(std::string(path), "/");
  // Where several roots or siblings share a name, the first one wins. A dead end below it is not
  // retried with the next object of that name.
  engine::GameObject* node = nullptr;
  for (const auto& root : engine::World::Roots()) {
    if (root->name() == pieces.front()) {
      node = root.get();
      break;
    }
  }
  for (std::size_t i = 1; node != nullptr && i < pieces.size(); ++i) {
    engine::GameObject* next = nullptr;
    for (const auto& child : node->children()) {
      if (child->name() == pieces[i]) {
        next = child.get();
        break;
      }
    }
    // Null when no child matched, which ends the loop and becomes the result.
    node = next;
  }
  return node;
}

engine::Rect Extensions::IntersectionWith(const engine::Rect& rect, const engine::Rect& other) {
  const float minX = std::max(rect.x, other.x);
  const float minY = std::max(rect.y, other.y);
  const float maxX = std::min(rect.x + rect.width, other.x + other.width);
  const float maxY = std::min(rect.y + rect.height, other.y + other.height);
  // {0, 0, 10, 10} with {6, 4, 10, 10} gives {6, 4, 4, 6}. With {12, 0, 5, 5} the width is 10 - 12
  // = -2, so a caller has to check the sign of both sizes before using the result as an area.
  return {minX, minY, maxX - minX, maxY - minY};
}

int Extensions::CountCornersVisibleFrom(const engine::RectTransform& rectTransform, const engine::Camera& camera) {
  const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
  int visible = 0;
  for (const engine::Vector3& corner : rectTransform.GetWorldCorners()) {
    const engine::Vector3 p = camera.WorldToScreenPoint(corner);
    if (screen.Contains({p.x, p.y})) ++visible;
  }
  return visible;
}

bool Extensions::IsFullyVisibleFrom(const engine::RectTransform& rectTransform, const engine::Camera& camera) {
  return CountCornersVisibleFrom(rectTransform, camera) == 4;
}

// Looks at the corners alone: an element that covers the whole screen with its four corners
// outside gives false.
bool Extensions::IsVisibleFrom(const engine::RectTransform& rectTransform, const engine::Camera& camera) {
  return CountCornersVisibleFrom(rectTransform, camera) > 0;
}

engine::Rect Extensions::BestFit(const engine::Texture2D& tex, float width, float height, float scale,
                                 bool isRotate) {
  const float w = static_cast<float>(tex.width());
  const float h = static_cast<float>(tex.height());
  // A rotated texture is fitted with its sides swapped: 200 x 100 counts as 0.5 instead of 2.
  const float aspect = isRotate ? h / w : w / h;
  float fittedWidth = 0;
  float fittedHeight = 0;
  // The width is the limit when the target is narrower than the texture's aspect, or when no
  // height is given. For a 100 x 100 target at scale 1, aspect 2 gives 100 x 50 placed at y 25,
  // while aspect 0.5 takes the other branch and gives 50 x 100 placed at x 25.
  if (width > 0 && (height <= 0 || width / height < aspect)) {
    fittedWidth = width * scale;
    fittedHeight = fittedWidth / aspect;
  } else {
    fittedHeight = height * scale;
    fittedWidth = fittedHeight * aspect;
  }
  return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

engine::Texture2DRef Extensions::Scale(const engine::Texture2DRef& src, float scale, const engine::Material* mat) {
  // The new sizes are cut down to whole pixels: 101 at scale 0.5 gives 50. A null source skips the
  // copy and comes back as null.
  if (scale < 1 && src) {
    return Resize(src, static_cast<int>(static_cast<float>(src->width()) * scale),
                  static_cast<int>(static_cast<float>(src->height()) * scale), mat);
  }
  if (scale > 1) engine::Log::Error("Error scale");
  // This is the source's own texture and not a copy, so drawing into the result changes the source
  // too.
  return src;
}

engine::Texture2DRef Extensions::Resize(const engine::Texture2DRef& src, int targetX, int targetY,
                                        const engine::Material*) {
  if (!src) return nullptr;
  auto out = std::make_shared<engine::Texture2D>(targetX, targetY);
  const int sw = src->width();
  const int sh = src->height();
  // An empty source has nothing to sample, and the clamps below would get an upper bound under
  // their lower one, which std::clamp does not allow.
  if (sw > 0 && sh > 0) {
    // Bilinear samples at the target's pixel centres.
    for (int y = 0; y < out->height(); ++y) {
      // Going from 4 rows to 2, y = 0 gives 0.5 * 4 / 2 - 0.5 = 0.5, an even blend of rows 0 and
      // 1, and y = 1 gives 2.5. Going from 2 rows to 4, y = 0 gives -0.25, which the clamp brings
      // back to the edge row.
      const float sy = std::clamp((static_cast<float>(y) + 0.5f) * static_cast<float>(sh) / static_cast<float>(targetY) - 0.5f,
                                  0.0f, static_cast<float>(sh - 1));
      const int y0 = static_cast<int>(sy);
      // At the last row y0 + 1 would leave the picture; the row is then used twice, which does no
      // harm as fy is 0 there.
      const int y1 = std::min(y0 + 1, sh - 1);
      const float fy = sy - static_cast<float>(y0);
      for (int x = 0; x < out->width(); ++x) {
        const float sx = std::clamp((static_cast<float>(x) + 0.5f) * static_cast<float>(sw) / static_cast<float>(targetX) - 0.5f,
                                    0.0f, static_cast<float>(sw - 1));
        const int x0 = static_cast<int>(sx);
        const int x1 = std::min(x0 + 1, sw - 1);
        const float fx = sx - static_cast<float>(x0);
        const engine::Color32 a = src->GetPixel(x0, y0), b = src->GetPixel(x1, y0);
        const engine::Color32 c = src->GetPixel(x0, y1), d = src->GetPixel(x1, y1);
        // Blends one channel, first along x in both rows, then between the rows. With 0 and 100
        // above 100 and 200 and both fractions 0.5, the rows give 50 and 150 and the result is
        // 100.
        const auto mix = [&](std::uint8_t pa, std::uint8_t pb, std::uint8_t pc, std::uint8_t pd) {
          const float top = static_cast<float>(pa) + (static_cast<float>(pb) - static_cast<float>(pa)) * fx;
          const float bottom = static_cast<float>(pc) + (static_cast<float>(pd) - static_cast<float>(pc)) * fx;
          return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
        };
        out->SetPixel(x, y, {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                             mix(a.a, b.a, c.a, d.a)});
      }
    }
  }
  out->setName(src->name());
  return out;
}

engine::Texture2DRef Extensions::CreateTextureFromAtlas(const engine::Texture2D& mainTexture, engine::Rect rect,
                                                        int fullWidth, int fullHeight) {
  // The limits are the passed full sizes, not those of mainTexture, while PixelFromBottom flips
  // rows by the texture's real height. The two have to agree, or the wrong rows are read.
  const int x = std::clamp(static_cast<int>(rect.x), 0, fullWidth);
  const int y = std::clamp(static_cast<int>(rect.y), 0, fullHeight);
  int w = static_cast<int>(rect.width);
  int h = static_cast<int>(rect.height);
  const int lastColumn = std::min(x + w, fullWidth - 1);
  const int lastRow = std::min(y + h, fullHeight - 1);
  // A negative size becomes 0 here and leads to the null result below.
  w = std::clamp(w, 0, fullWidth);
  h = std::clamp(h, 0, fullHeight);
  if (w == 0 || h == 0) return nullptr;
  auto out = std::make_shared<engine::Texture2D>(w, h);
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      // Reads past the atlas repeat its last column or row, so the copy keeps the requested size:
      // x 8 and width 4 in an atlas 10 wide read columns 8, 9, 9 and 9.
      SetPixelFromBottom(*out, j, i, PixelFromBottom(mainTexture, std::min(x + j, lastColumn), std::min(y + i, lastRow)));
    }
  }
  return out;
}

std::string Extensions::SafeEncodePNG(const engine::Texture2D& tex) {
  // The encoding runs on a fresh texture that takes over just the size and the pixels, so
  // EncodeToPNG is never called on the caller's texture.
  engine::Texture2D copy(tex.width(), tex.height());
  copy.pixels() = tex.pixels();
  return copy.EncodeToPNG();
}

Extensions::TrimMargins Extensions::GetTrimMaxValue(const engine::Texture2D& texture) {
  const int w = texture.width();
  const int h = texture.height();
  // The start values lie outside the picture, so the first pixel with alpha replaces all four. A
  // top still at -1 after the scan means there was no such pixel.
  int top = -1, bottom = h, left = w, right = -1;  // rows from the bottom
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) {
      if (PixelFromBottom(texture, column, row).a == 0) continue;
      top = std::max(top, row);
      bottom = std::min(bottom, row);
      left = std::min(left, column);
      right = std::max(right, column);
    }
  }
  if (top < 0) return {h, h, w, w};
  // In an 8 x 8 picture with content in rows 2 to 5 and columns 1 to 4, up is 7 - 5 = 2, down is
  // 2, left is 1 and right is 7 - 4 = 3.
  return {h - 1 - top, bottom, left, w - 1 - right};
}

engine::Texture2DRef Extensions::TrimCustom(const engine::Texture2D& src, int up, int down, int left, int right) {
  // The scan visits every pixel, so it runs once for all the margins asked for and is skipped when
  // the caller gives all four.
  if (up == -1 || down == -1 || left == -1 || right == -1) {
    const TrimMargins found = GetTrimMaxValue(src);
    if (up == -1) up = found.up;
    if (down == -1) down = found.down;
    if (left == -1) left = found.left;
    if (right == -1) right = found.right;
  }
  const int w = src.width() - left - right;
  const int h = src.height() - up - down;
  // A fully transparent picture with all margins scanned ends here as well: each margin is as
  // large as the picture, so both sizes turn negative.
  if (w <= 0 || h <= 0) throw std::invalid_argument("nothing is left inside those margins");
  auto out = std::make_shared<engine::Texture2D>(w, h);
  for (int i = 0; i < h; ++i) {
    // Both pictures are counted from the bottom, so the offset is the lower margin; the upper one
    // only shortens the height.
    for (int j = 0; j < w; ++j) SetPixelFromBottom(*out, j, i, PixelFromBottom(src, left + j, down + i));
  }
  out->setName(src.name());
  return out;
}

void Extensions::OnUpClick(engine::GameObject* go, ClickHandler onClick, bool doScale) {
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  if (listener == nullptr) return;
  listener->OnDown = [doScale](engine::GameObject* object, const engine::PointerEventData&) {
    if (!doScale) return;
    AnimSystem::Scale(object, std::nullopt, {0.8f, 0.8f, 0.8f}, 0.1f, InterpType::InBack)->id_ = kButtonTweenId;
  };
  listener->OnUp = [onClick = std::move(onClick)](engine::GameObject* object, const engine::PointerEventData& event) {
    // The callback runs after this handler has returned. It therefore holds a handle, which tests
    // false once the object is gone, and its own copy of the event.
    const engine::Handle<engine::GameObject> clicked = object->handle();
    // The 0.1 s delay and the 0.1 s tween add up to the wait before the click is reported. The
    // tween runs without doScale too, because its callback is what delivers the click.
    AnimSystem::Scale(object, std::nullopt, {1, 1, 1}, 0.1f, InterpType::OutBack, false, RepeatType::Once, -1, 0.1f,
                      [clicked, onClick, event](const AnimParameter&) {
                        // A click that finds another button's tween still playing is dropped, not
                        // postponed.
                        if (!AnimSystem::IsPlaying(kButtonTweenId) && onClick && clicked) onClick(clicked.get(), event);
                      })
        ->id_ = kButtonTweenId;
  };
}
