#pragma once
// The game's tween engine: one scene component that holds every running tween and
// advances each once per frame. The static entry points create a tween, start it at once
// and return it; an absent start value ("from") is read from the object at creation.
//
//   AnimSystem::Scale(figure, std::nullopt, {1.1f, 1.1f, 1.1f}, 0.25f, InterpType::Default, false,
//                     RepeatType::PingPang);
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "frame/tween/anim_data.h"
#include "frame/tween/anim_types.h"

namespace engine {
class GameObject;
}

class AnimSystem : public engine::Component {
 public:
  using AnimPtr = std::shared_ptr<AnimData>;
  using GameObject = engine::GameObject;
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;
  using Vector4 = engine::Vector4;
  class AnimParamHash;

  static inline engine::Handle<AnimSystem> instance;
  // Running tweens in creation order, and those to drop at the end of this frame.
  std::vector<AnimPtr> animList;
  std::vector<AnimPtr> removeList;

  // The engine component, made on first use (an object "AnimSystem" that survives scene loads).
  static AnimSystem* GetInstance();

  static AnimPtr GluiMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time = 0.5f,
                          float delayTime = 0, InterpType interp = InterpType::Default, bool IsIgnoreTimeScale = false,
                          RepeatType repeatType = RepeatType::Once, int repeatCount = -1, AnimCallBack callBack = {},
                          AnimParameter parameter = {});
  // toTransform: a moving target, followed every frame (world moves only).
  static AnimPtr Move(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float delayTime = 0,
                      float time = 0.5f, bool isLocal = true, InterpType interp = InterpType::Default,
                      bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once, int repeatCount = -1,
                      GameObject* toTransform = nullptr, AnimCallBack callBack = {}, AnimParameter parameter = {});
  // Euler angles in degrees.
  static AnimPtr Rotate(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time = 0.5f,
                        float delayTime = 0, bool isLocal = true, InterpType interp = InterpType::Default,
                        bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once, int repeatCount = -1,
                        AnimCallBack callBack = {}, AnimParameter parameter = {});
  // Quaternions eased component by component.
  static AnimPtr Rotation(GameObject* animObject, std::optional<engine::Quaternion> from, engine::Quaternion to,
                          float time = 0.5f, float delayTime = 0, bool isLocal = true,
                          InterpType interp = InterpType::Default, bool IsIgnoreTimeScale = false,
                          RepeatType repeatType = RepeatType::Once, int repeatCount = -1, AnimCallBack callBack = {},
                          AnimParameter parameter = {});
  // The same with both ends given as Euler angles.
  static AnimPtr Rotation(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time = 0.5f,
                          float delayTime = 0, bool isLocal = true, InterpType interp = InterpType::Default,
                          bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                          int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});
  static AnimPtr Scale(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time = 0.5f,
                       InterpType interp = InterpType::Default, bool IsIgnoreTimeScale = false,
                       RepeatType repeatType = RepeatType::Once, int repeatCount = -1, float delayTime = 0,
                       AnimCallBack callBack = {}, AnimParameter parameter = {});
  static AnimPtr GluiColor(GameObject* animObject, std::optional<engine::Color> from, engine::Color to,
                           float time = 0.5f, float delayTime = 0, InterpType interp = InterpType::Default,
                           bool isChild = false, bool IsIgnoreTimeScale = false,
                           RepeatType repeatType = RepeatType::Once, int repeatCount = -1, AnimCallBack callBack = {},
                           AnimParameter parameter = {});
  static AnimPtr GluiAlpha(GameObject* animObject, std::optional<float> from, float to, float time = 0.5f,
                           float delayTime = 0, InterpType interp = InterpType::Default, bool isChild = false,
                           bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                           int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});
  static AnimPtr GluiSizeDelta(GameObject* animObject, std::optional<Vector2> from, Vector2 to, float time = 0.5f,
                               float delayTime = 0, InterpType interp = InterpType::Default,
                               bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                               int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});
  static AnimPtr ColorTo(GameObject* animObject, engine::Color from, engine::Color to, float time = 0.5f,
                         float delayTime = 0, InterpType interp = InterpType::Default, bool isChild = false,
                         bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                         int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});
  static AnimPtr AlphaTo(GameObject* animObject, float from, float to, float time = 0.5f, float delayTime = 0,
                         InterpType interp = InterpType::Default, bool IsIgnoreTimeScale = false,
                         RepeatType repeatType = RepeatType::Once, int repeatCount = -1, bool isChild = false,
                         AnimCallBack callBack = {}, AnimParameter parameter = {});

  static AnimPtr CustomMethodToFloat(AnimCustomMethodFloat method, float from, float to, float time = 0.5f,
                                     float delayTime = 0, InterpType interp = InterpType::Default,
                                     bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                                     int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});
  static AnimPtr CustomMethodToVector2(AnimCustomMethodVector2 method, Vector2 from, Vector2 to, float time = 0.5f,
                                       float delayTime = 0, InterpType interp = InterpType::Default,
                                       bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                                       int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});
  static AnimPtr CustomMethodToVector3(AnimCustomMethodVector3 method, Vector3 from, Vector3 to, float time = 0.5f,
                                       float delayTime = 0, InterpType interp = InterpType::Default,
                                       bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                                       int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});
  static AnimPtr CustomMethodToVector4(AnimCustomMethodVector4 method, Vector4 from, Vector4 to, float time = 0.5f,
                                       float delayTime = 0, InterpType interp = InterpType::Default,
                                       bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                                       int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});

  // Moves along a Bézier path through given control points (one for Bezier2, two for Bezier3).
  static AnimPtr BezierMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to,
                            std::vector<Vector3> controls, float time, float delayTime, RepeatType repeatType,
                            int repeatCount, InterpType interp, bool isLocal, PathType bezierMoveType,
                            AnimCallBack callBack = {}, AnimParameter parameter = {});
  // No delay, once.
  static AnimPtr BezierMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to,
                            std::vector<Vector3> controls, float time, InterpType interp, bool isLocal,
                            PathType bezierMoveType, AnimCallBack callBack = {}, AnimParameter parameter = {});
  // From the current position, no delay.
  static AnimPtr BezierMove(GameObject* animObject, Vector3 to, std::vector<Vector3> controls, float time,
                            InterpType interp, RepeatType repeatType, bool isLocal, PathType bezierMoveType,
                            AnimCallBack callBack = {}, AnimParameter parameter = {});
  // Control points drawn at random within the radii around the ends (around the midpoint
  // for a Bezier2).
  static AnimPtr BezierMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time,
                            std::vector<float> radii, RepeatType repeatType, int repeatCount, float delayTime,
                            InterpType interp, bool isLocal, PathType bezierMoveType, AnimCallBack callBack = {},
                            AnimParameter parameter = {});
  // Radii, once.
  static AnimPtr BezierMove(GameObject* animObject, Vector3 from, Vector3 to, float time, std::vector<float> radii,
                            float delayTime, InterpType interp, bool isLocal, PathType bezierMoveType,
                            AnimCallBack callBack = {}, AnimParameter parameter = {});
  // Radii, from the current position, one play.
  static AnimPtr BezierMove(GameObject* animObject, Vector3 to, float time, RepeatType repeatType,
                            std::vector<float> radii, InterpType interp, float delayTime, bool isLocal,
                            PathType bezierMoveType, AnimCallBack callBack = {}, AnimParameter parameter = {});

  // Toggles the object's activation every `space` seconds for `time` seconds.
  static AnimPtr Blink(GameObject* animObject, float space, float time, float delayTime = 0,
                       bool IsIgnoreTimeScale = false, RepeatType repeatType = RepeatType::Once,
                       int repeatCount = -1, AnimCallBack callBack = {}, AnimParameter parameter = {});

  // A tween built from a parameter table.
  static AnimPtr ValueTo(const AnimParamHash& hash);

  // Removes every tween of the object at once, running their callbacks when asked.
  static void StopAnim(GameObject* animObject, bool isCallBack);
  static void StopAnim(const AnimPtr& tween, bool isCallBack);
  // Jumps the tween to its end value, runs its callback and removes it.
  static void FinishAnim(const AnimPtr& tween);
  static void ClearAllAnim(bool isCallBack);
  // Whether a tween tagged `id` is held and has not yet finished its play.
  static bool IsPlaying(std::string_view id);

  void Update() override;

 private:
  // The fields every entry point fills.
  static AnimPtr Make(GameObject* animObject, AnimType type, float time, float delayTime, InterpType interp,
                      bool IsIgnoreTimeScale, RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                      AnimParameter parameter);
  // A position tween, straight or along a path: from the object's own position when no
  // start is given.
  static AnimPtr MakeMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to, bool isLocal, float time,
                          float delayTime, InterpType interp, bool IsIgnoreTimeScale, RepeatType repeatType,
                          int repeatCount, AnimCallBack callBack, AnimParameter parameter);
  static AnimPtr StartAnim(AnimPtr tween);
  void Remove(const AnimPtr& tween);

  // Index of the tween the frame's pass is at; removals before it step it back.
  std::ptrdiff_t cursor_ = -1;
};
