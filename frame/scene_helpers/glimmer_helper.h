#pragma once
// Static helpers for scene objects and plane geometry: finding objects by name, copies of
// templates, re-parenting, the world box of an object tree, layer masks, renderer layers
// and shaders, merging mesh colliders, closest points, signed angles, point in polygon,
// line crossings, polygon thinning, an elastic clamp, table sine and cosine, a fast square
// root and hue conversions. Main thread only for the scene helpers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/render/mesh.h"

namespace engine {
class MeshCollider;
class Shader;
}  // namespace engine

class GlimmerHelper : public engine::Component {
 public:
  // sin(i degrees) to five places.
  static const std::array<float, 360> s_sin_values;

  struct Vector2Node {
    engine::Vector2 point{};
    Vector2Node* next = nullptr;
  };
  // The bits of a float seen as an int, as the square root works on them.
  struct FloatIntUnion {
    float f = 0;
    std::int32_t i = 0;
    static FloatIntUnion OfFloat(float value);
    static FloatIntUnion OfInt(std::int32_t value);
  };

  // --- scene objects ---
  // The first direct child of that name; none for no parent.
  static engine::GameObject* FindGameObjectByName(engine::GameObject* parent, std::string_view name);
  // Direct children first, then below each child in turn, inactive ones alike.
  static engine::GameObject* FindGameObjectByNameInAllChildren(engine::GameObject* parent, std::string_view name);
  template <class T>
  static T* FindComponent(engine::GameObject* go, std::string_view name) {
    engine::GameObject* found = FindGameObjectByNameInAllChildren(go, name);
    return found ? found->GetComponent<T>() : nullptr;
  }
  // A copy of the template at a resource path; none when it is not an object template.
  static engine::GameObject* InstantiatePrefab(std::string_view prefabFullpath);
  static engine::GameObject* InstantiatePrefab(std::string_view prefabFullpath, engine::GameObject* parent);
  static engine::GameObject* InstantiatePrefab(std::string_view prefabFullpath, engine::Vector3 pos,
                                               engine::Quaternion rotation, engine::GameObject* parent);
  static engine::GameObject* InstantiateDump(std::string_view prefabFullPath, engine::GameObject* parent);
  // Puts the child under the parent at the parent's origin, unturned, at scale 1.
  static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* child, bool layerFollowParent);

  // The world box of the meshes of an active object and its active descendants. Inactive
  // objects and objects without a mesh add nothing; a tree without any mesh gives the
  // empty box at the object's own position.
  static engine::Bounds CalcGamaObjectBoundsInWorld(engine::GameObject* go);
  // The mask of the named layers; a name that is no layer adds no bit.
  static int CalcLayer(const std::vector<std::string>& layers);
  static void SetAllRenderersLayer(engine::GameObject* go, std::string_view layerName);
  static void SetShader(engine::GameObject* go, const engine::Shader& shader);
  // Replaces the active mesh colliders on and below `target` by one on `target` holding
  // their meshes, seen from `target`.
  static engine::MeshCollider* CombineMeshCollidersToTarget(engine::GameObject* target, bool destroyRigidbody);

  // --- plane geometry ---
  // Whether the foot of the perpendicular lies on the segment; retPoint is that foot, or
  // else the nearer end, and d the distance to it.
  static bool ClosestPointOnLine(engine::Vector2 linePt1, engine::Vector2 linePt2, engine::Vector2 point,
                                 engine::Vector2& retPoint, float& d);
  // Degrees, positive when `to` lies counter-clockwise of `from`.
  static float CalcIncludedAngle(engine::Vector2 from, engine::Vector2 to);
  static float CalcIncludedAngle(engine::Vector3 from, engine::Vector3 to);  // in the x-z plane
  static bool IsPointInPoly(engine::Vector2 testPoint, const std::vector<engine::Vector2>& poly);
  static float IsPointOnLine(engine::Vector2 p, engine::Vector2 start, engine::Vector2 end);
  // Parallel lines have no crossing: they give p1.
  static engine::Vector2 CalcLineIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                              engine::Vector2 p4);
  // Drops, in one pass round, each point that makes a triangle of less than
  // `optimization` (twice its area) with its neighbours. No points give none.
  static void OptimizePolygon(const std::vector<engine::Vector2>& inpoints,
                              std::optional<std::vector<engine::Vector2>>& outpoints, float optimization);

  // --- numbers ---
  // Past a bound the value gives way smoothly, by at most |bufferFactor| x the range.
  static float Clamp(float value, float min, float max, float bufferFactor, float damping);
  static float HighPerformanceSin(float angle);
  static float HighPerformanceCos(float angle);
  // Within 0.2 % of the square root; 0 for 0 and for negative numbers.
  static float Sqrt(float number);
  static engine::Color Hue2RGB(int hue, float alpha);
  static float RGB2Hue(engine::Color color);
};
