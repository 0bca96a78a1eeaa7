/*
 * Grows bounds around points and other bounds, and joins several meshes into one, bringing its
 * bounds up to date with its vertices at the end.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

namespace {
Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
}  // namespace

void Bounds::Encapsulate(Vector3 point) { *this = FromMinMax(Min(min(), point), Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) { *this = FromMinMax(Min(min(), other.min()), Max(max(), other.max())); }

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starts at a real vertex: from zero, vertices between 5 and 8 would give bounds from 0 to 8.
  Vector3 low = vertices.front();
  Vector3 high = vertices.front();
  for (const Vector3& v : vertices) {
    low = Min(low, v);
    high = Max(high, v);
  }
  bounds = Bounds::FromMinMax(low, high);
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine) {
  for (const CombineInstance& part : combine) {
    if (!part.mesh) continue;
    // Parts are added to what the mesh already holds. With 4 vertices in place, a part's index 2
    // becomes 6.
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : part.mesh->vertices) vertices.push_back(part.transform ? part.transform(v) : v);
    for (const int index : part.mesh->triangles) triangles.push_back(base + index);
  }
  RecalculateBounds();
}

}  // namespace engine
