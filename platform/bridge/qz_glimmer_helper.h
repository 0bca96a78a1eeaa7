#pragma once
// Class-wide helpers of the native-platform layer: vector texts, date stamps, a tap
// throttle, density-independent pixels, ray hit tests, native string buffers, debug
// boxes, nested-map readers and a directory walk.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/physics/physics.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class QZGlimmerHelper {
 public:
  // "(w,h)" → (w, h): the first and last characters are dropped; (0, 0) when there is no
  // comma after the first character; a part that does not parse counts as 0.
  static engine::Vector2 ParsePositionString(const std::string& str);
  // "(x, y)" and "(x, y, z)", one space after each comma; (0, 0[, 0]) without the commas.
  static engine::Vector2 ParseVector2String(const std::string& str);
  static engine::Vector3 ParseVector3String(const std::string& str);

  // The whole file; empty, with an error logged, when it does not exist. An address with
  // "://" is fetched, waiting at most 10 s (empty after that).
  static std::string ReadFileAllText(const std::string& fullPath);
  // The same, decoded from the named encoding ("UTF-8", "GBK", ...); empty, with an error
  // logged, for an encoding this system does not know.
  static std::string ReadFileAllText(const std::string& fullPath, const std::string& encoding);

  static std::string GetSystemYMDHMS();  // local "yyyyMMddHHmmss"
  static std::string GetSystemYMD();     // local "yyyyMMdd"
  static int RandomInt(int count);       // 0 .. count - 1

  // True for the first tap of a key and for a tap more than t real seconds after the
  // last one let through.
  static bool CanClick(float t);
  static bool CanClick(const std::string& key, float t);

  // With 160 dpi as the reference; unchanged when the screen reports no density.
  static float Dp2Pixel(float v);
  static engine::Vector2 Dp2Pixel(engine::Vector2 v);
  static engine::Vector3 Dp2Pixel(engine::Vector3 v);
  static float Pixel2Dp(float v);
  static engine::Vector2 Pixel2Dp(engine::Vector2 v);
  static engine::Vector3 Pixel2Dp(engine::Vector3 v);

  // The nearest collider on the layers of layerMask within distance along the ray through
  // the screen point (pixels, origin bottom left); the main camera when none is given.
  static bool ScreenPointRaycastClosestPoint(engine::Vector3 screenPt, engine::RaycastHit& hit, int layerMask,
                                             float distance, const engine::Camera* camera = nullptr);
  // Whether the ray from the camera through the screen point (or towards the world point)
  // hits one of the object's colliders: the first hit only, or with rayCastAll every hit
  // in turn. False without a camera. A hit is drawn as a red debug line for a second.
  static bool IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                     const engine::Camera* camera, engine::RaycastHit& hit, bool rayCastAll);
  static bool IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                     const engine::Camera* camera);
  static bool IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                     const engine::Camera* camera, bool rayCastAll);
  static bool IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object, bool rayCastAll);
  static bool IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                     engine::RaycastHit& hit, bool rayCastAll);
  static bool IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                    const engine::Camera* camera, engine::RaycastHit& hit, bool rayCastAll);
  static bool IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                    const engine::Camera* camera);
  static bool IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                    const engine::Camera* camera, bool rayCastAll);
  static bool IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object, bool rayCastAll);
  static bool IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                    engine::RaycastHit& hit, bool rayCastAll);

  // A zero-terminated copy made with new[]; ReleaseAnsi frees it.
  static char* CreateAnsi(const std::string& str);
  static void ReleaseAnsi(char* ptr);
  static std::string AnsiToStr(const char* ptr);

  // The twelve edges of the box (centre and half sizes) as debug lines.
  static void DebugDrawBounds(engine::Vector3 center, engine::Vector3 extents,
                              engine::Color color = engine::Color::White());

  // Follows the keys through nested objects; none when a key is missing or a value on the
  // way is not an object; with no keys, o itself. The typed readers answer none when the
  // value is absent or of another type.
  static std::optional<nlohmann::json> ReadDictObjectByKeys(const nlohmann::json& o,
                                                            const std::vector<std::string>& keys);
  static std::optional<std::string> ReadDictStringByKeys(const nlohmann::json& o, const std::vector<std::string>& keys);
  static std::optional<float> ReadDictFloatByKeys(const nlohmann::json& o, const std::vector<std::string>& keys);
  static std::optional<int> ReadDictIntByKeys(const nlohmann::json& o, const std::vector<std::string>& keys);

  // Every file below rootDir, depth first, skipping folders whose path ends with one of
  // excludeDir; ".meta" files only with needMeta, and never those describing folders. The
  // one shared list is cleared by each query.
  static const std::vector<std::string>& QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                           const std::vector<std::string>& excludeDir);
};
