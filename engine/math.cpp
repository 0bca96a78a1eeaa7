#include "engine/math.h"

#include <algorithm>

namespace engine {

Quaternion Quaternion::Euler(Vector3 d) {
  // Z first, then X, then Y: q = qy * qx * qz.
  const Quaternion qx = AngleAxis(d.x, {1, 0, 0});
  const Quaternion qy = AngleAxis(d.y, {0, 1, 0});
  const Quaternion qz = AngleAxis(d.z, {0, 0, 1});
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// Most of a scene is not turned: a frame carries thousands of points through parents
// that leave them as they are, so the unturned case skips its arithmetic (the result is
// the same).
Quaternion Quaternion::operator*(const Quaternion& o) const {
  if (o.x == 0 && o.y == 0 && o.z == 0 && o.w == 1) return *this;
  if (x == 0 && y == 0 && z == 0 && w == 1) return o;
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

namespace {
float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 359.9995f) a = 0;
  return a;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): rotation matrix of qy*qx*qz, read back as X, Y, Z.
  const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::asin(sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

}  // namespace engine
