#pragma once
// A box that ray casts can hit: centre and size in the object's local space, turned and
// scaled with its transform, on the object's layer. Only enabled colliders on active
// objects take part.
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/ray.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vector3 center() const { return center_; }
  void setCenter(Vector3 center) { center_ = center; }
  Vector3 size() const { return size_; }
  void setSize(Vector3 size);  // negative extents count as positive

  // Distance along the ray to where it enters the box; none when it misses or starts
  // inside (a ray from inside a box does not hit it).
  std::optional<float> Intersect(const Ray& ray) const;

  void Configure(const Params& params) override;

 private:
  Vector3 center_{};
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
