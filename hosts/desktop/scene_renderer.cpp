#include "hosts/desktop/scene_renderer.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/skeleton_animation.h"
#include "engine/ui/world_text.h"
#include "engine/world.h"

namespace temple::desktop {
namespace {

struct SceneItem {
  int layer = 0;
  float depth = 0;  // distance in front of the camera
  std::variant<engine::SkeletonAnimation*, engine::WorldText*> what;
};

engine::Vector2 OnScreen(const engine::Camera& camera, engine::Vector3 world) {
  const engine::Vector3 s = camera.WorldToScreenPoint(world);
  return {s.x, s.y};
}

template <class T>
void Gather(const engine::Camera& camera, std::vector<SceneItem>& items) {
  for (T* component : engine::World::FindObjectsOfType<T>()) {
    const float depth = camera.WorldToScreenPoint(component->transform().position()).z;
    if (component->enabled() && depth >= camera.nearClipPlane() && depth <= camera.farClipPlane())
      items.push_back({component->gameObject().layer(), depth, component});
  }
}

}  // namespace

void SceneRenderer::Draw() {
  const engine::Camera* camera = engine::Camera::MainCamera();
  if (!camera) return;
  std::vector<SceneItem> items;
  Gather<engine::SkeletonAnimation>(*camera, items);
  Gather<engine::WorldText>(*camera, items);
  std::stable_sort(items.begin(), items.end(), [](const SceneItem& a, const SceneItem& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
  });
  const float pixelsPerUnit = static_cast<float>(engine::Screen::height()) / (2 * camera->orthographicSize());

  for (const SceneItem& item : items) {
    if (const auto* figure = std::get_if<engine::SkeletonAnimation*>(&item.what)) {
      // A unit square standing on the figure's feet, sized by its scale.
      const engine::Transform& t = (*figure)->transform();
      const Frame frame = Frame::FromCorners({OnScreen(*camera, t.TransformPoint({-0.5f, 0, 0})),
                                              OnScreen(*camera, t.TransformPoint({-0.5f, 1, 0})),
                                              OnScreen(*camera, t.TransformPoint({0.5f, 1, 0})),
                                              OnScreen(*camera, t.TransformPoint({0.5f, 0, 0}))});
      engine::Sprite stand = engine::Sprite::Placeholder((*figure)->skeletonName());
      stand.shape = engine::SpriteShape::RoundedRectangle;
      stand.name += "\n" + (*figure)->CurrentAnimation();
      sprites_.DrawSprite(frame, stand, engine::Color::White(), WholeSquare(), true);
    } else if (const auto* text = std::get_if<engine::WorldText*>(&item.what)) {
      const engine::WorldText& label = **text;
      const float scale = std::abs(label.transform().lossyScale().y);
      const engine::Vector2 at = OnScreen(*camera, label.transform().position());
      const TextStyle style{label.fontSize(), label.anchor(), false, label.color()};
      texts_.Draw({at, {}, {}}, {0, 0}, label.characterSize() * pixelsPerUnit * scale, label.text(), style);
    }
  }
}

}  // namespace temple::desktop
