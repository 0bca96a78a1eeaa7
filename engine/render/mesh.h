#pragma once
// Meshes as data: vertices and triangles with their box, and the small components that
// carry them (no mesh is drawn; the 2D world draws sprites). Tools that measure, merge or
// re-layer object trees work on these.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Material;
class Transform;

// An axis-aligned box by centre and size.
struct Bounds {
  Vector3 center{};
  Vector3 size{};
  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
  // Grows to hold the point.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  bool operator==(const Bounds&) const = default;
};

struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indexes a triangle
  Bounds bounds;
  // The box of the vertices (empty at the origin without any).
  void RecalculateBounds();
  // Appends each mesh carried by its matrix, here a function from its points to ours.
  struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    std::function<Vector3(Vector3)> transform;
  };
  void CombineMeshes(const std::vector<CombineInstance>& combine);
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

// What draws: a material, switched on and off.
class Renderer : public Component {
 public:
  std::shared_ptr<Material> material;
};

class MeshRenderer : public Renderer {};

// A mesh bent by bones: its box is kept in the root bone's frame.
class SkinnedMeshRenderer : public Renderer {
 public:
  Bounds localBounds;
  Handle<GameObject> rootBone;
};

class MeshCollider : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

class Rigidbody : public Component {};

}  // namespace engine
