#include "engine/render/world_draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/effects/particle_effect.h"
#include "engine/figures/body.h"
#include "engine/figures/figure_look.h"
#include "engine/figures/pose.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_drawings.h"
#include "engine/skeleton_animation.h"
#include "engine/ui/sprite.h"
#include "engine/ui/world_text.h"
#include "engine/world.h"

namespace engine {
namespace {

// The camera as it stands for this list, its own place taken once rather than anew for
// every point: the same arithmetic as Camera::WorldToScreenPoint.
struct View {
  const Camera& camera;
  float width, height;
  float pixelsPerUnit;  // screen pixels per world unit
  Quaternion toCamera;  // the camera's rotation, inverted
  Vector3 cameraAt;
  float halfWidth, halfHeight;

  View(const Camera& c, float w, float h)
      : camera(c),
        width(w),
        height(h),
        pixelsPerUnit(h / (2 * c.orthographicSize())),
        toCamera(c.transform().rotation().Inverse()),
        cameraAt(c.transform().position()),
        halfWidth(c.orthographicSize() * c.aspect()),
        halfHeight(c.orthographicSize()) {}

  Vector3 ToScreen(Vector3 world) const {
    const Vector3 local = toCamera * (world - cameraAt);
    return {(local.x / halfWidth + 1) * 0.5f * static_cast<float>(Screen::width()),
            (local.y / halfHeight + 1) * 0.5f * static_cast<float>(Screen::height()), local.z};
  }
};

// The object's plane (its local x and y) on the screen, and its depth.
struct Placement {
  Affine2 toScreen;
  float depth = 0;
};

Placement Place(const View& view, const WorldPlane& plane) {
  const Vector3 o = view.ToScreen(plane.origin), x = view.ToScreen(plane.xEnd), y = view.ToScreen(plane.yEnd);
  return {Affine2::Through({o.x, o.y}, {x.x, x.y}, {y.x, y.y}), o.z};
}

bool InDepth(const View& view, float depth) {
  return depth >= view.camera.nearClipPlane() && depth <= view.camera.farClipPlane();
}

bool OnScreen(const View& view, const std::array<Vector2, 4>& c) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return x1 >= 0 && x0 <= view.width && y1 >= 0 && y0 <= view.height;
}

std::array<Vector2, 4> Quad(const Affine2& m, float left, float bottom, float right, float top) {
  return {m * Vector2{left, bottom}, m * Vector2{left, top}, m * Vector2{right, top}, m * Vector2{right, bottom}};
}

void AddSprite(const View& view, const WorldPlane& plane, SpriteRenderer& renderer, std::vector<WorldDrawItem>& out) {
  if (!renderer.sprite()) return;
  const Placement at = Place(view, plane);
  if (!InDepth(view, at.depth)) return;
  const Rect r = renderer.LocalBounds();
  float left = r.x, right = r.x + r.width, bottom = r.y, top = r.y + r.height;
  // Mirrored about the pivot: the image's own left edge goes to the right.
  if (renderer.flipX()) left = -left, right = -right;
  if (renderer.flipY()) bottom = -bottom, top = -top;
  WorldDrawItem item{WorldDrawKind::Sprite, &renderer.gameObject(), renderer.sprite().get(), nullptr,
                     Quad(at.toScreen, left, bottom, right, top), renderer.color(), renderer.sortingOrder(), at.depth};
  if (OnScreen(view, item.corners)) out.push_back(item);
}

// No figure or world text reaches a whole screen beyond where it stands: one standing
// farther off is not posed (or set) at all.
bool NearTheScreen(const View& view, Vector2 origin) {
  return origin.x >= -view.width && origin.x <= 2 * view.width && origin.y >= -view.height &&
         origin.y <= 2 * view.height;
}

void AddFigure(const View& view, const WorldPlane& plane, SkeletonAnimation& figure, std::vector<WorldDrawItem>& out) {
  const FigureLook* look = figure.look();
  if (!look) return;
  const Placement at = Place(view, plane);
  if (!InDepth(view, at.depth) || !NearTheScreen(view, at.toScreen * Vector2{0, 0})) return;
  const float unit = 1 / look->body->pixelsPerUnit();
  const Affine2 toScreen = at.toScreen * Affine2{unit, 0, 0, unit, 0, 0};
  for (const FigurePiece& piece : figure.Pieces()) {
    WorldDrawItem item{WorldDrawKind::FigurePart, &figure.gameObject(), piece.sprite, nullptr, {}, piece.tint,
                       figure.sortingOrder(), at.depth};
    for (size_t i = 0; i < 4; ++i) item.corners[i] = toScreen * piece.corners[i];
    if (OnScreen(view, item.corners)) out.push_back(item);
  }
}

// Whether any of the effect's particles may reach the screen: the box round them all,
// on the screen, widened by the most a particle's image reaches from its point.
bool MayShow(const View& view, const ParticleEffect& effect, float aspect) {
  const auto& particles = effect.particles();
  Vector3 low = particles.front().position, high = low;
  float largestScale = 0;
  for (const Particle& p : particles) {
    low = {std::min(low.x, p.position.x), std::min(low.y, p.position.y), std::min(low.z, p.position.z)};
    high = {std::max(high.x, p.position.x), std::max(high.y, p.position.y), std::max(high.z, p.position.z)};
    largestScale = std::max(largestScale, std::abs(p.scale));
  }
  float largestSize = 0;
  for (const auto& key : effect.settings().size) largestSize = std::max(largestSize, std::abs(key.second));
  // A pixel more, so that rounding never leaves out one touching an edge.
  const float halfY = 0.5f * largestSize * largestScale * view.pixelsPerUnit + 1, halfX = halfY * aspect + 1;
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 s = view.ToScreen({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
    if (corner == 0) x0 = x1 = s.x, y0 = y1 = s.y;
    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
  }
  return x1 + halfX >= 0 && x0 - halfX <= view.width && y1 + halfY >= 0 && y0 - halfY <= view.height;
}

void AddParticles(const View& view, ParticleEffect& effect, std::vector<WorldDrawItem>& out) {
  const Sprite* sprite = effect.settings().sprite.get();
  if (!sprite || effect.particles().empty()) return;
  const float depth = view.ToScreen(effect.transform().position()).z;
  if (!InDepth(view, depth)) return;
  const float aspect = sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1;
  if (!MayShow(view, effect, aspect)) return;
  for (const Particle& p : effect.particles()) {
    const Vector3 s = view.ToScreen(p.position);
    const float half = 0.5f * ParticleSystem::SizeOf(effect.settings(), p) * view.pixelsPerUnit;
    const Affine2 m{half * aspect, 0, 0, half, s.x, s.y};
    WorldDrawItem item{WorldDrawKind::Particle, &effect.gameObject(), sprite, nullptr, Quad(m, -1, -1, 1, 1),
                       ParticleSystem::ColorOf(effect.settings(), p), effect.sortingOrder(), depth};
    if (item.color.a > 0 && OnScreen(view, item.corners)) out.push_back(item);
  }
}

void AddText(const View& view, WorldText& text, std::vector<WorldDrawItem>& out) {
  const Transform& t = text.transform();
  const Vector3 s = view.ToScreen(t.position());
  if (!InDepth(view, s.z) || !NearTheScreen(view, {s.x, s.y})) return;
  WorldDrawItem item{WorldDrawKind::Text, &text.gameObject(), nullptr, &text, {}, text.color(), text.sortingOrder(), s.z};
  item.corners.fill({s.x, s.y});
  item.pixelsPerUnit = view.pixelsPerUnit * std::abs(t.lossyScale().y);
  out.push_back(item);
}

void Add(const View& view, const FoundDrawing& found, std::vector<WorldDrawItem>& out) {
  switch (found.kind) {
    case WorldDrawKind::Sprite: AddSprite(view, found.plane, static_cast<SpriteRenderer&>(*found.drawing), out); break;
    case WorldDrawKind::FigurePart:
      AddFigure(view, found.plane, static_cast<SkeletonAnimation&>(*found.drawing), out);
      break;
    case WorldDrawKind::Particle: AddParticles(view, static_cast<ParticleEffect&>(*found.drawing), out); break;
    case WorldDrawKind::Text: AddText(view, static_cast<WorldText&>(*found.drawing), out); break;
  }
}

bool DrawnBefore(const WorldDrawItem& a, const WorldDrawItem& b) {
  return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
}

// The drawings found, placed and put in drawing order; ties go by the scene's order, and
// within one drawing (a figure's parts, an effect's particles) by its own.
std::vector<WorldDrawItem> Listed(const View& view, const std::vector<FoundDrawing>& found) {
  std::vector<WorldDrawItem> placed;
  std::vector<const Component*> from;
  for (const FoundDrawing& f : found) {
    Add(view, f, placed);
    from.resize(placed.size(), f.drawing);
  }
  std::vector<size_t> order(placed.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (DrawnBefore(placed[a], placed[b])) return true;
    if (DrawnBefore(placed[b], placed[a])) return false;
    return World::InSceneOrder(*from[a], *from[b]);
  });
  std::vector<WorldDrawItem> out;
  out.reserve(order.size());
  for (size_t i : order) out.push_back(placed[i]);
  return out;
}

// A view's rectangle on the map, widened by `times` its own half sizes each way and a
// little more, so that rounding never leaves out what touches its edge.
WorldBox Around(const View& view, float times) {
  const float w = view.halfWidth * (times + 0.01f), h = view.halfHeight * (times + 0.01f);
  return {view.cameraAt.x - w, view.cameraAt.y - h, view.cameraAt.x + w, view.cameraAt.y + h};
}

bool Draws(const Component& c, WorldDrawKind& kind) {
  if (dynamic_cast<const SpriteRenderer*>(&c)) kind = WorldDrawKind::Sprite;
  else if (dynamic_cast<const SkeletonAnimation*>(&c)) kind = WorldDrawKind::FigurePart;
  else if (dynamic_cast<const ParticleEffect*>(&c)) kind = WorldDrawKind::Particle;
  else if (dynamic_cast<const WorldText*>(&c)) kind = WorldDrawKind::Text;
  else return false;
  return true;
}

void Walk(const GameObject& object, std::vector<FoundDrawing>& out) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  WorldDrawKind kind{};
  for (const auto& c : object.components())
    if (c->enabled() && Draws(*c, kind)) out.push_back({c.get(), kind, PlaneOf(object.transform())});
  for (const auto& child : object.children()) Walk(*child, out);
}

}  // namespace

std::vector<WorldDrawItem> CollectWorldDrawList(const Camera& camera) {
  const View view(camera, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  std::vector<FoundDrawing> found;
  // Looking straight along +z, what shows is what stands over the view's rectangle of the
  // map; a figure or a text is looked for as far as it may reach.
  const Quaternion turn = camera.transform().rotation();
  if (turn.x == 0 && turn.y == 0 && turn.z == 0)
    WorldDrawings::Gather(Around(view, 1), Around(view, 3), found);
  else
    WorldDrawings::GatherAll(found);
  return Listed(view, found);
}

std::vector<WorldDrawItem> CollectWorldDrawListByWalkingTheWorld(const Camera& camera) {
  const View view(camera, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  std::vector<FoundDrawing> found;
  for (const auto& root : World::Roots()) Walk(*root, found);
  std::vector<WorldDrawItem> out;
  for (const FoundDrawing& f : found) Add(view, f, out);
  std::stable_sort(out.begin(), out.end(), DrawnBefore);
  return out;
}

std::vector<WorldDrawItem> CollectWorldDrawList() {
  const Camera* camera = Camera::MainCamera();
  return camera ? CollectWorldDrawList(*camera) : std::vector<WorldDrawItem>{};
}

}  // namespace engine
