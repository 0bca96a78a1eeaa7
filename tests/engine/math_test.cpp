#include <gtest/gtest.h>

#include "engine/math.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}
}  // namespace

TEST(Rotation, EulerRoundTripsAndRotatesVectors) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 180, 0}, {30, 45, 60}, {0, 0, 300}, {80, 10, 350}};
  for (const Vector3& e : cases) ExpectNear(Quaternion::Euler(e).EulerAngles(), e);
  ExpectNear(Quaternion::Euler({0, 90, 0}) * Vector3{1, 0, 0}, {0, 0, -1});
  ExpectNear(Quaternion::Euler({90, 0, 0}) * Vector3{0, 1, 0}, {0, 0, 1});
  ExpectNear(Quaternion::Euler({0, 0, 90}) * Vector3{1, 0, 0}, {0, 1, 0});
}
