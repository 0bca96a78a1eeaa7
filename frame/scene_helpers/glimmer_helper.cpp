/*
 * Walks and edits engine object trees, and does plane geometry and quick number, angle and colour
 * arithmetic. The one piece of data kept between calls is the constant sine table, filled at
 * start-up, so the functions need no order among themselves. Tree functions go down by recursion
 * or through GetComponentsInChildren and answer a null start object with null, an empty box or no
 * change. The geometry builds on itself: the signed angle gives the turn that lays a segment along
 * the x axis, where the closest point can be read off the coordinates.
 */
#include "frame/scene_helpers/glimmer_helper.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/render/material.h"
#include "engine/world.h"

namespace {

// Rounding removes the noise of the inexact pi: entry 180 becomes 0 instead of about 1.2e-16, and
// entry 30 becomes the float 0.5.
std::array<float, 360> SinTable() {
  std::array<float, 360> table{};
  for (int i = 0; i < 360; ++i) {
    const double value = std::sin(static_cast<double>(i) * 3.14159265358979323846 / 180.0);
    table[static_cast<std::size_t>(i)] = static_cast<float>(std::round(value * 100000.0) / 100000.0);
  }
  return table;
}

// Turns counter-clockwise for positive degrees: (1, 0) by 90 gives about (0, 1).
engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
  const float a = degrees * engine::kDeg2Rad;
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Grows `box` by the mesh of `go` and then by its children. An inactive object ends the walk for
// its whole subtree. The box stays unset until the first corner is found, so the world origin is
// never drawn in by accident.
void Collect(engine::GameObject* go, std::optional<engine::Bounds>& box) {
  if (go == nullptr || !go->activeInHierarchy()) return;
  const engine::Transform* frame = &go->transform();
  std::optional<engine::Bounds> local;
  if (const auto* filter = go->GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh) {
    // This writes to the shared mesh itself, so every user of that mesh sees the fresh bounds.
    filter->sharedMesh->RecalculateBounds();
    local = filter->sharedMesh->bounds;
  } else if (const auto* skinned = go->GetComponent<engine::SkinnedMeshRenderer>(); skinned && skinned->rootBone) {
    local = skinned->localBounds;
    // The skinned renderer's bounds are placed by its root bone, so the corners must go through
    // that transform and not the object's own.
    frame = &skinned->rootBone->transform();
  }
  if (local) {
    const engine::Vector3 c = local->center;
    const engine::Vector3 e = local->extents();
    // All eight corners are needed because a turned object's world box is not set by its minimum
    // and maximum corners alone. Bits 0, 1 and 2 pick the sign of x, y and z: corner 5 is (+x, -y,
    // +z).
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vector3 p{c.x + ((corner & 1) ? e.x : -e.x), c.y + ((corner & 2) ? e.y : -e.y),
                              c.z + ((corner & 4) ? e.z : -e.z)};
      const engine::Vector3 world = frame->TransformPoint(p);
      if (box) {
        box->Encapsulate(world);
      } else {
        box = engine::Bounds{world, {}};
      }
    }
  }
  for (const auto& child : go->children()) Collect(child.get(), box);
}

}  // namespace

// Filled during static initialization, so static initializers in other source files must not count
// on it being ready.
const std::array<float, 360> GlimmerHelper::s_sin_values = SinTable();

// Both members are filled with the same 32 bits. This is a struct and not a union: changing one
// member later does not update the other.
GlimmerHelper::FloatIntUnion GlimmerHelper::FloatIntUnion::OfFloat(float value) {
  return {value, std::bit_cast<std::int32_t>(value)};
}

GlimmerHelper::FloatIntUnion GlimmerHelper::FloatIntUnion::OfInt(std::int32_t value) {
  return {std::bit_cast<float>(value), value};
}

engine::GameObject* GlimmerHelper::FindGameObjectByName(engine::GameObject* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (const auto& child : parent->children()) {
    if (child->name() == name) return child.get();
  }
  return nullptr;
}

// Depth-first after the direct children: a match deep below the first child wins over a direct
// child of the second. The parent itself is never a match.
engine::GameObject* GlimmerHelper::FindGameObjectByNameInAllChildren(engine::GameObject* parent,
                                                                     std::string_view name) {
  if (engine::GameObject* direct = FindGameObjectByName(parent, name)) return direct;
  if (parent == nullptr) return nullptr;
  for (const auto& child : parent->children()) {
    if (engine::GameObject* deeper = FindGameObjectByNameInAllChildren(child.get(), name)) return deeper;
  }
  return nullptr;
}

engine::GameObject* GlimmerHelper::InstantiatePrefab(std::string_view prefabFullpath) {
  return InstantiatePrefab(prefabFullpath, nullptr);
}

engine::GameObject* GlimmerHelper::InstantiatePrefab(std::string_view prefabFullpath, engine::GameObject* parent) {
  return engine::World::InstantiateResource(prefabFullpath, parent);
}

engine::GameObject* GlimmerHelper::InstantiatePrefab(std::string_view prefabFullpath, engine::Vector3 pos,
                                                     engine::Quaternion rotation, engine::GameObject* parent) {
  engine::GameObject* copy = InstantiatePrefab(prefabFullpath, parent);
  // The pose is set once the copy has its parent, and through setPosition, not the
  // setLocalPosition that AddChild uses.
  if (copy != nullptr) {
    copy->transform().setPosition(pos);
    copy->transform().setRotation(rotation);
  }
  return copy;
}

engine::GameObject* GlimmerHelper::InstantiateDump(std::string_view prefabFullPath, engine::GameObject* parent) {
  return InstantiatePrefab(prefabFullPath, parent);
}

engine::GameObject* GlimmerHelper::AddChild(engine::GameObject* parent, engine::GameObject* child,
                                            bool layerFollowParent) {
  if (child == nullptr) return nullptr;
  if (layerFollowParent && parent != nullptr) child->setLayer(parent->layer());
  child->SetParent(parent);
  // The local values are reset after SetParent, so whatever the re-parenting leaves in them is
  // overwritten.
  child->transform().setLocalScale({1, 1, 1});
  child->transform().setLocalRotation(engine::Quaternion::Identity());
  child->transform().setLocalPosition({0, 0, 0});
  return child;
}

engine::Bounds GlimmerHelper::CalcGamaObjectBoundsInWorld(engine::GameObject* go) {
  if (go == nullptr) return {};
  std::optional<engine::Bounds> box;
  Collect(go, box);
  // An inactive `go` also ends here, since Collect then adds nothing.
  return box.value_or(engine::Bounds{go->transform().position(), {}});
}

int GlimmerHelper::CalcLayer(const std::vector<std::string>& layers) {
  int mask = 0;
  for (const std::string& name : layers) {
    const int layer = engine::World::NameToLayer(name);
    // The range check keeps the shift defined. Layers 1 and 3 give 2 | 8 = 10; layer 31 sets the
    // sign bit, so the mask can be negative.
    if (layer >= 0 && layer < 32) mask |= 1 << layer;
  }
  return mask;
}

void GlimmerHelper::SetAllRenderersLayer(engine::GameObject* go, std::string_view layerName) {
  if (go == nullptr) return;
  const int layer = engine::World::NameToLayer(std::string(layerName));
  // An unknown layer name leaves the whole tree as it was.
  if (layer < 0) return;
  for (engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>(false)) {
    if (renderer->isActiveAndEnabled()) renderer->gameObject().setLayer(layer);
  }
}

// Recurses through children() without asking whether they are active, so inactive objects get the
// shader too.
void GlimmerHelper::SetShader(engine::GameObject* go, const engine::Shader& shader) {
  if (go == nullptr) return;
  if (auto* renderer = go->GetComponent<engine::Renderer>(); renderer && renderer->material) {
    renderer->material->setShader(shader);
  }
  for (const auto& child : go->children()) SetShader(child.get(), shader);
}

// The old colliders are gathered before the merged one is added, so the new one cannot end up in
// its own input. With destroyRigidbody, only bodies on objects that held a merged collider are
// destroyed.
engine::MeshCollider* GlimmerHelper::CombineMeshCollidersToTarget(engine::GameObject* target, bool destroyRigidbody) {
  if (target == nullptr) return nullptr;
  std::vector<engine::Mesh::CombineInstance> combine;
  for (engine::MeshCollider* collider : target->GetComponentsInChildren<engine::MeshCollider>(false)) {
    if (!collider->isActiveAndEnabled()) continue;
    engine::GameObject& owner = collider->gameObject();
    const engine::Transform* from = &owner.transform();
    const engine::Transform* to = &target->transform();
    // Takes a vertex from the collider's space through world space into the target's. It holds
    // bare transform pointers, so it must be used while both objects live, as CombineMeshes does
    // below.
    combine.push_back({collider->sharedMesh, [from, to](engine::Vector3 v) {
                         return to->InverseTransformPoint(from->TransformPoint(v));
                       }});
    engine::World::Destroy(collider);
    if (destroyRigidbody) {
      if (auto* body = owner.GetComponent<engine::Rigidbody>()) engine::World::Destroy(body);
    }
  }
  auto* merged = target->AddComponent<engine::MeshCollider>();
  merged->sharedMesh = std::make_shared<engine::Mesh>();
  merged->sharedMesh->CombineMeshes(combine);
  return merged;
}

float GlimmerHelper::CalcIncludedAngle(engine::Vector2 from, engine::Vector2 to) {
  const float lengths = from.Magnitude() * to.Magnitude();
  float angle = 0;
  if (lengths > 1e-15f) {
    // Rounding can push the quotient just past 1, where acos would give NaN; hence the clamp. A
    // zero-length vector skips this and yields angle 0.
    angle = std::acos(std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0f, 1.0f)) * engine::kRad2Deg;
  }
  // The sign comes from the cross product: (1, 0) to (0, 1) gives +90. Exactly opposite vectors
  // have cross product 0 and give -180.
  return from.x * to.y - from.y * to.x > 0 ? angle : -angle;
}

float GlimmerHelper::CalcIncludedAngle(engine::Vector3 from, engine::Vector3 to) {
  return CalcIncludedAngle(engine::Vector2{from.x, from.z}, engine::Vector2{to.x, to.z});
}

// Turns the segment onto the positive x axis with linePt1 at the origin, so p.x is the position
// along it and |p.y| the distance from it. For (0, 0)-(4, 0) and point (1, 3), the foot is (1, 0)
// and d is 3.
bool GlimmerHelper::ClosestPointOnLine(engine::Vector2 linePt1, engine::Vector2 linePt2, engine::Vector2 point,
                                       engine::Vector2& retPoint, float& d) {
  const float angle = CalcIncludedAngle(engine::Vector2{1, 0}, linePt2 - linePt1);
  const engine::Vector2 p = Rotated(point - linePt1, -angle);
  const engine::Vector2 e = Rotated(linePt2 - linePt1, -angle);
  // The two tests agree only when p lies past the far end or not beyond the start. Point (6, 0)
  // against a segment of length 4 has both true, so linePt2 is nearest with d = 2. A zero-length
  // segment also lands here.
  if ((p.x > e.x) == (p.x > 0)) {
    const float m1 = p.Magnitude();
    const float m2 = (p - e).Magnitude();
    d = std::min(m1, m2);
    retPoint = m1 < m2 ? linePt1 : linePt2;
    return false;
  }
  d = std::fabs(p.y);
  retPoint = linePt1 + Rotated({p.x, 0}, angle);
  return true;
}

// Even-odd rule: counts the edges crossed to the left of the point, and an odd count means inside.
// An empty polygon never enters the loop, so the wrapped n - 1 is not used.
bool GlimmerHelper::IsPointInPoly(engine::Vector2 testPoint, const std::vector<engine::Vector2>& poly) {
  bool inside = false;
  const std::size_t n = poly.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const engine::Vector2 a = poly[i];
    const engine::Vector2 b = poly[j];
    // The y test takes one end of an edge and not the other, so a shared corner is not counted
    // twice. It also rules out level edges, which keeps the division below from having a zero
    // divisor.
    if ((testPoint.y < b.y) != (testPoint.y < a.y) &&
        testPoint.x > a.x + (a.y - testPoint.y) * (b.x - a.x) / (a.y - b.y)) {
      inside = !inside;
    }
  }
  return inside;
}

// Gives twice the signed area of the triangle p, start, end: 0 on the endless line, positive when
// p is left of the way from start to end.
float GlimmerHelper::IsPointOnLine(engine::Vector2 p, engine::Vector2 start, engine::Vector2 end) {
  return (start.x - p.x) * (end.y - p.y) - (start.y - p.y) * (end.x - p.x);
}

// Works on endless lines, so the crossing may lie outside both segments. (0, 0)-(2, 2) and (0,
// 2)-(2, 0) give a = 4, b = -4 and the point (1, 1).
engine::Vector2 GlimmerHelper::CalcLineIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                                    engine::Vector2 p4) {
  const float dx1 = p2.x - p1.x;
  const float dy1 = p2.y - p1.y;
  const float dx2 = p4.x - p3.x;
  const float dy2 = p4.y - p3.y;
  const float a = dy1 * dx2;
  const float b = dx1 * dy2;
  if (a == b) return p1;
  const float x = (dx1 * (p3.y - p1.y) * dx2 + p1.x * a - p3.x * b) / (a - b);
  const float y = (dy1 * (p3.x - p1.x) * dy2 + p1.y * dx1 * dy2 - dy1 * p3.y * dx2) / (b - a);
  return {x, y};
}

void GlimmerHelper::OptimizePolygon(const std::vector<engine::Vector2>& inpoints,
                                    std::optional<std::vector<engine::Vector2>>& outpoints, float optimization) {
  outpoints.reset();
  if (inpoints.empty()) return;
  // Sized once up front: the nodes point at each other, and growing the vector would leave those
  // pointers dangling.
  std::vector<Vector2Node> nodes(inpoints.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].point = inpoints[i];
    nodes[i].next = &nodes[(i + 1) % nodes.size()];
  }
  Vector2Node* head = &nodes.front();
  Vector2Node* c = head;
  while (true) {
    Vector2Node* n = c->next;
    Vector2Node* m = n->next;
    const engine::Vector2 cp = c->point;
    const engine::Vector2 np = n->point;
    const engine::Vector2 mp = m->point;
    const float area = std::fabs((cp.x - np.x) * (mp.y - np.y) - (cp.y - np.y) * (mp.x - np.x));
    if (area < optimization) {
      // c stays put after a drop, so the next point is measured against the neighbours still in
      // the ring. With a limit of 0.5, (0,0) (1,0) (2,0) (2,2) loses (1,0) and keeps the rest.
      c->next = m;
      if (n == head) break;
      continue;
    }
    c = n;
    if (c == head) break;
  }
  std::vector<engine::Vector2> kept;
  // Collecting starts at c, not head, because head is tested last and may just have been unlinked.
  const Vector2Node* at = c;
  do {
    kept.push_back(at->point);
    at = at->next;
  } while (at != c);
  outpoints = std::move(kept);
}

// The bounds may come in either order. Value 12 in 0..10 with bufferFactor 0.2 and damping 1: over
// is 2, the sine of 18 degrees is 0.309, and the result is 10 + 2 * 0.309 = 10.618.
float GlimmerHelper::Clamp(float value, float min, float max, float bufferFactor, float damping) {
  const float c = std::clamp(value, std::min(min, max), std::max(min, max));
  const float over = std::fabs(value - c);
  if (over <= 0.001f) return c;
  const float range = std::fabs(max - min);
  const float offset =
      std::fabs(bufferFactor) * range * std::sin(std::min(1.0f, over / range / damping) * 3.1415927f * 0.5f);
  return value > c ? c + offset : c - offset;
}

float GlimmerHelper::HighPerformanceSin(float angle) {
  if (!std::isfinite(angle)) return 0;
  // Whole degrees only, cut toward zero; fmod keeps the sign, so i runs from -359 to 359. 390.7
  // reads entry 30, and -30 gives minus entry 30.
  const int i = static_cast<int>(std::fmod(std::trunc(angle), 360.0f));
  return i >= 0 ? s_sin_values[static_cast<std::size_t>(i)] : -s_sin_values[static_cast<std::size_t>(-i)];
}

float GlimmerHelper::HighPerformanceCos(float angle) { return HighPerformanceSin(angle + 90); }

float GlimmerHelper::Sqrt(float number) {
  // Written as a negation so that NaN also returns 0.
  if (!(number > 0)) return 0;
  const FloatIntUnion bits = FloatIntUnion::OfFloat(number);
  // The integer subtraction gives a first estimate of 1 / sqrt(number). One Newton step then
  // refines it, and multiplying by number turns it into the root.
  const float y = FloatIntUnion::OfInt(0x5F375A86 - (bits.i >> 1)).f;
  return (1.5f - 0.5f * number * y * y) * y * number;
}

engine::Color GlimmerHelper::Hue2RGB(int hue, float alpha) {
  const int h = std::abs(hue % 360);
  const int k = h / 60;
  const float f = static_cast<float>(h - 60 * k) / 60.0f;
  switch (k) {
    case 0: return {1, f, 0, alpha};
    case 1: return {1 - f, 1, 0, alpha};
    case 2: return {0, 1, f, alpha};
    case 3: return {0, 1 - f, 1, alpha};
    case 4: return {f, 0, 1, alpha};
    default: return {1, 0, 1 - f, alpha};
  }
}

float GlimmerHelper::RGB2Hue(engine::Color color) {
  const float mx = std::max({color.r, color.g, color.b});
  const float mn = std::min({color.r, color.g, color.b});
  const float delta = mx - mn;
  // Greys have delta 0 and always end here with hue 0, so the divisions below never see a zero
  // delta.
  if (color.g >= color.b && color.r == mx) return delta == 0 ? 0 : 60 * (color.g - color.b) / delta;
  if (color.g < color.b && color.r == mx) return 60 * (color.g - color.b) / delta + 360;
  if (color.g == mx) return 60 * (color.b - color.r) / delta + 120;
  if (color.b == mx) return 60 * (color.r - color.g) / delta + 240;
  return 0;
}
