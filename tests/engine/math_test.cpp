/*
 * Checks that Euler angles in degrees survive the way into a quaternion and back, and pins the
 * turning direction about each axis with quarter turns.
 */
#include <gtest/gtest.h>

#include "engine/math.h"
#include "tests/engine/expect_near.h"

using engine::Quaternion;
using engine::Vector3;

TEST(Rotation, EulerRoundTripsAndRotatesVectors) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 180, 0}, {30, 45, 60}, {0, 0, 300}, {80, 10, 350}};
  for (const Vector3& e : cases) ExpectNear(Quaternion::Euler(e).EulerAngles(), e);
  ExpectNear(Quaternion::Euler({0, 90, 0}) * Vector3{1, 0, 0}, {0, 0, -1});
  ExpectNear(Quaternion::Euler({90, 0, 0}) * Vector3{0, 1, 0}, {0, 0, 1});
  ExpectNear(Quaternion::Euler({0, 0, 90}) * Vector3{1, 0, 0}, {0, 1, 0});
}
