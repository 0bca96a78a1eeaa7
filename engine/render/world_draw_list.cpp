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

// The object's origin and its two axes carried up through its parents together, each as
// Transform::TransformPoint carries one point.
Placement Place(const View& view, const Transform& t) {
  Vector3 points[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  for (const Transform* at = &t; at;) {
    for (Vector3& p : points) p = at->localPosition() + at->localRotation() * p.Scaled(at->localScale());
    const GameObject* parent = at->gameObject().parent();
    at = parent ? &parent->transform() : nullptr;
  }
  const Vector3 o = view.ToScreen(points[0]), x = view.ToScreen(points[1]), y = view.ToScreen(points[2]);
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

void AddSprite(const View& view, SpriteRenderer& renderer, std::vector<WorldDrawItem>& out) {
  if (!renderer.sprite()) return;
  const Placement at = Place(view, renderer.transform());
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

// No figure reaches a whole screen beyond where it stands: one standing farther off is not
// posed at all.
bool NearTheScreen(const View& view, Vector2 origin) {
  return origin.x >= -view.width && origin.x <= 2 * view.width && origin.y >= -view.height &&
         origin.y <= 2 * view.height;
}

void AddFigure(const View& view, SkeletonAnimation& figure, std::vector<WorldDrawItem>& out) {
  const FigureLook* look = figure.look();
  if (!look) return;
  const Placement at = Place(view, figure.transform());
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

void AddParticles(const View& view, ParticleEffect& effect, std::vector<WorldDrawItem>& out) {
  const Sprite* sprite = effect.settings().sprite.get();
  if (!sprite || effect.particles().empty()) return;
  const float depth = view.ToScreen(effect.transform().position()).z;
  if (!InDepth(view, depth)) return;
  const float aspect = sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1;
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
  if (!InDepth(view, s.z)) return;
  WorldDrawItem item{WorldDrawKind::Text, &text.gameObject(), nullptr, &text, {}, text.color(), text.sortingOrder(), s.z};
  item.corners.fill({s.x, s.y});
  item.pixelsPerUnit = view.pixelsPerUnit * std::abs(t.lossyScale().y);
  out.push_back(item);
}

// What can draw, in the scene's order, found anew only when the tree, an activation or a
// component changed: a frame visits the drawings alone, never the objects around them.
struct Drawables {
  unsigned long treeVersion = 0;
  bool listed = false;
  std::vector<Component*> all;
};

bool Draws(const Component& c) {
  return dynamic_cast<const SpriteRenderer*>(&c) || dynamic_cast<const SkeletonAnimation*>(&c) ||
         dynamic_cast<const ParticleEffect*>(&c) || dynamic_cast<const WorldText*>(&c);
}

void List(const GameObject& object, std::vector<Component*>& out) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  for (const auto& c : object.components())
    if (c->enabled() && Draws(*c)) out.push_back(c.get());
  for (const auto& child : object.children()) List(*child, out);
}

// Good until the world next changes; the pointers are never read after that.
const std::vector<Component*>& CurrentDrawables() {
  static Drawables drawables;
  if (!drawables.listed || drawables.treeVersion != World::TreeVersion()) {
    drawables.all.clear();
    for (const auto& root : World::Roots()) List(*root, drawables.all);
    drawables.treeVersion = World::TreeVersion();
    drawables.listed = true;
  }
  return drawables.all;
}

void Add(const View& view, Component& c, std::vector<WorldDrawItem>& out) {
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&c)) AddSprite(view, *sprite, out);
  else if (auto* figure = dynamic_cast<SkeletonAnimation*>(&c)) AddFigure(view, *figure, out);
  else if (auto* effect = dynamic_cast<ParticleEffect*>(&c)) AddParticles(view, *effect, out);
  else if (auto* text = dynamic_cast<WorldText*>(&c)) AddText(view, *text, out);
}

}  // namespace

std::vector<WorldDrawItem> CollectWorldDrawList(const Camera& camera) {
  const View view(camera, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  std::vector<WorldDrawItem> out;
  for (Component* c : CurrentDrawables()) Add(view, *c, out);
  std::stable_sort(out.begin(), out.end(), [](const WorldDrawItem& a, const WorldDrawItem& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
  });
  return out;
}

std::vector<WorldDrawItem> CollectWorldDrawList() {
  const Camera* camera = Camera::MainCamera();
  return camera ? CollectWorldDrawList(*camera) : std::vector<WorldDrawItem>{};
}

}  // namespace engine
