/*
 * Builds tweens and keeps the running ones going from frame to frame. Each static entry point
 * fills an AnimData with the common settings, adds the start and end values in the fields that
 * suit its type, and hands it to StartAnim, which initialises it and appends it to the component's
 * animList. Update then walks that list, runs callbacks and asks finished tweens whether they play
 * again. Callbacks may start or stop tweens during the walk, so removals go through Remove, which
 * keeps cursor_ in step with the shrinking list. A tween must have its fields set before
 * StartAnim, since Init runs there.
 */
#include "frame/tween/anim_system.h"

#include <algorithm>
#include <utility>

#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

using engine::Quaternion;

namespace {

// A null object gives the zero vector. The null test is needed even when the caller supplies a
// start, because the argument of value_or is evaluated either way.
engine::Vector3 PositionOf(const engine::GameObject* object, bool isLocal) {
  if (object == nullptr) return {};
  return isLocal ? object->transform().localPosition() : object->transform().position();
}

// Euler counterpart of PositionOf, with the same zero result for a null object.
engine::Vector3 EulerOf(const engine::GameObject* object, bool isLocal) {
  if (object == nullptr) return {};
  return isLocal ? object->transform().localEulerAngles() : object->transform().eulerAngles();
}

// Gives null both for a null object and for one without a Graphic, so callers need a single test
// before choosing their fallback colour or alpha.
const engine::Graphic* GraphicOf(const engine::GameObject* object) {
  return object ? object->GetComponent<engine::Graphic>() : nullptr;
}

// As GraphicOf, one null result covers a missing object and a missing RectTransform.
const engine::RectTransform* RectOf(const engine::GameObject* object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// Tries the cached handle, then an object of the expected name, and creates only what is still
// lacking. An object already present in the scene is therefore reused, with the component added if
// it has none. The returned pointer is a plain view; the object keeps the component.
AnimSystem* AnimSystem::GetInstance() {
  if (AnimSystem* held = instance.get()) return held;
  engine::GameObject* object = engine::World::Find("AnimSystem");
  if (object == nullptr) object = engine::World::CreateObject("AnimSystem");
  AnimSystem* system = object->GetComponent<AnimSystem>();
  if (system == nullptr) system = object->AddComponent<AnimSystem>();
  // Applied to a found object as well as a new one, so the running tweens outlive a scene change
  // in either case.
  engine::World::DontDestroyOnLoad(object);
  // Cached last, so later calls return at the first test without a search by name.
  instance = system->handle<AnimSystem>();
  return system;
}

// Fills only what is common to all the entry points. The result has no start or end values and is
// not in animList yet; the caller adds its own fields and then calls StartAnim.
AnimSystem::AnimPtr AnimSystem::Make(GameObject* animObject, AnimType type, float time, float delayTime,
                                     InterpType interp, bool IsIgnoreTimeScale, RepeatType repeatType,
                                     int repeatCount, AnimCallBack callBack, AnimParameter parameter) {
  auto tween = std::make_shared<AnimData>();
  // With no object the handle keeps its default state, which is how the custom-method tweens are
  // made.
  if (animObject != nullptr) tween->animGameObejct_ = animObject->handle();
  tween->animType_ = type;
  tween->totalTime_ = time;
  tween->delayTime_ = delayTime;
  tween->interpolationType_ = interp;
  tween->ignoreTimeScale_ = IsIgnoreTimeScale;
  tween->repeatType_ = repeatType;
  tween->repeatCount_ = repeatCount;
  tween->callBack_ = std::move(callBack);
  tween->parameter_ = std::move(parameter);
  return tween;
}

// Shared by Move and the BezierMove overloads. It leaves the tween unstarted so that they can
// still add a target to follow, a path type or control values.
AnimSystem::AnimPtr AnimSystem::MakeMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to, bool isLocal,
                                         float time, float delayTime, InterpType interp, bool IsIgnoreTimeScale,
                                         RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                                         AnimParameter parameter) {
  auto tween = Make(animObject, isLocal ? AnimType::LocalPosition : AnimType::Position, time, delayTime, interp,
                    IsIgnoreTimeScale, repeatType, repeatCount, std::move(callBack), std::move(parameter));
  // The start is read in the same space the tween will write, local or world, so isLocal must
  // match the space in which the caller expressed the end.
  tween->fromV3_ = from.value_or(PositionOf(animObject, isLocal));
  tween->toV3_ = to;
  tween->isLocal_ = isLocal;
  return tween;
}

// Last step of the entry points. Calling it from a callback inside Update is allowed: the new
// tween goes to the end of animList, and the running pass still reaches it in that frame because
// it re-reads the list's size.
AnimSystem::AnimPtr AnimSystem::StartAnim(AnimPtr tween) {
  // Init comes after the caller has set all fields and before Update can see the tween in the
  // list.
  tween->Init();
  GetInstance()->animList.push_back(tween);
  return tween;
}

// Works on the anchored position of a RectTransform, not on the transform's position, so the start
// is read from there and not through MakeMove.
AnimSystem::AnimPtr AnimSystem::GluiMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time,
                                         float delayTime, InterpType interp, bool IsIgnoreTimeScale,
                                         RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                                         AnimParameter parameter) {
  auto tween = Make(animObject, AnimType::GLUI_AnchoredPosition, time, delayTime, interp, IsIgnoreTimeScale,
                    repeatType, repeatCount, std::move(callBack), std::move(parameter));
  // Fills in the missing start, so that from holds a value when it is dereferenced below. An
  // object without a RectTransform starts from zero.
  if (!from) {
    const engine::RectTransform* rect = RectOf(animObject);
    const Vector2 anchored = rect ? rect->anchoredPosition() : Vector2{};
    // The anchored position has two components; an anchored (40, -12) becomes the start (40, -12,
    // 0). A z other than 0 in the end value is kept as given.
    from = Vector3{anchored.x, anchored.y, 0};
  }
  tween->fromV3_ = *from;
  tween->toV3_ = to;
  return StartAnim(std::move(tween));
}

// Takes delayTime before time, unlike most of the other entry points. Both are floats, so swapped
// arguments compile without complaint.
AnimSystem::AnimPtr AnimSystem::Move(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float delayTime,
                                     float time, bool isLocal, InterpType interp, bool IsIgnoreTimeScale,
                                     RepeatType repeatType, int repeatCount, GameObject* toTransform,
                                     AnimCallBack callBack, AnimParameter parameter) {
  // MakeMove expects time first, hence the changed order here.
  auto tween = MakeMove(animObject, from, to, isLocal, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                        repeatCount, std::move(callBack), std::move(parameter));
  // Set before StartAnim, so Init already sees the target to follow. Without a target the handle
  // stays at its default and the fixed end applies.
  if (toTransform != nullptr) tween->toTransform_ = toTransform->handle();
  return StartAnim(std::move(tween));
}

// Keeps both ends as Euler vectors in the V3 fields, whereas Rotation stores quaternions in the Q4
// fields.
AnimSystem::AnimPtr AnimSystem::Rotate(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time,
                                       float delayTime, bool isLocal, InterpType interp, bool IsIgnoreTimeScale,
                                       RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                                       AnimParameter parameter) {
  auto tween = Make(animObject, isLocal ? AnimType::LocalRotate : AnimType::Rotate, time, delayTime, interp,
                    IsIgnoreTimeScale, repeatType, repeatCount, std::move(callBack), std::move(parameter));
  // Angles are stored unaltered: a start of 350 and an end of 10 stay as they are and are not
  // turned into a 20 degree step here.
  tween->fromV3_ = from.value_or(EulerOf(animObject, isLocal));
  tween->toV3_ = to;
  tween->isLocal_ = isLocal;
  return StartAnim(std::move(tween));
}

// The quaternion version does the work for both Rotation overloads.
AnimSystem::AnimPtr AnimSystem::Rotation(GameObject* animObject, std::optional<Quaternion> from, Quaternion to,
                                         float time, float delayTime, bool isLocal, InterpType interp,
                                         bool IsIgnoreTimeScale, RepeatType repeatType, int repeatCount,
                                         AnimCallBack callBack, AnimParameter parameter) {
  auto tween = Make(animObject, isLocal ? AnimType::LocalRotation : AnimType::Rotation, time, delayTime, interp,
                    IsIgnoreTimeScale, repeatType, repeatCount, std::move(callBack), std::move(parameter));
  // A missing start becomes the object's current rotation in the chosen space, or the identity
  // when there is no object to read.
  if (!from) {
    from = animObject == nullptr ? Quaternion::Identity()
           : isLocal             ? animObject->transform().localRotation()
                                 : animObject->transform().rotation();
  }
  tween->fromQ4_ = *from;
  tween->toQ4_ = to;
  tween->isLocal_ = isLocal;
  return StartAnim(std::move(tween));
}

// Converts the ends and forwards to the quaternion overload, which is selected because the
// converted arguments are quaternions.
AnimSystem::AnimPtr AnimSystem::Rotation(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time,
                                         float delayTime, bool isLocal, InterpType interp, bool IsIgnoreTimeScale,
                                         RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                                         AnimParameter parameter) {
  std::optional<Quaternion> fromRotation;
  // An absent start stays absent, so the other overload reads the object's own rotation.
  // Converting a default vector instead would make the tween start from zero angles.
  if (from) fromRotation = Quaternion::Euler(*from);
  return Rotation(animObject, fromRotation, Quaternion::Euler(to), time, delayTime, isLocal, interp,
                  IsIgnoreTimeScale, repeatType, repeatCount, std::move(callBack), std::move(parameter));
}

// Here interp follows time directly and delayTime comes after repeatCount, so a positional call
// copied from another entry point needs its arguments rearranged.
AnimSystem::AnimPtr AnimSystem::Scale(GameObject* animObject, std::optional<Vector3> from, Vector3 to, float time,
                                      InterpType interp, bool IsIgnoreTimeScale, RepeatType repeatType,
                                      int repeatCount, float delayTime, AnimCallBack callBack,
                                      AnimParameter parameter) {
  auto tween = Make(animObject, AnimType::LocalScale, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  // Without an object the fallback is a scale of one, not the zero used for positions.
  tween->fromV3_ = from.value_or(animObject ? animObject->transform().localScale() : Vector3::One());
  tween->toV3_ = to;
  return StartAnim(std::move(tween));
}

// Tweens the whole colour, alpha included, in the colour fields; GluiAlpha uses the float fields
// for alpha alone.
AnimSystem::AnimPtr AnimSystem::GluiColor(GameObject* animObject, std::optional<engine::Color> from,
                                          engine::Color to, float time, float delayTime, InterpType interp,
                                          bool isChild, bool IsIgnoreTimeScale, RepeatType repeatType,
                                          int repeatCount, AnimCallBack callBack, AnimParameter parameter) {
  auto tween = Make(animObject, AnimType::GLUI_Color, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  // The start comes from the object's own Graphic whatever isChild says. With no Graphic and no
  // given start, it is white.
  const engine::Graphic* graphic = GraphicOf(animObject);
  tween->fromColor_ = from.value_or(graphic ? graphic->color() : engine::Color::White());
  tween->toColor_ = to;
  tween->isChild_ = isChild;
  return StartAnim(std::move(tween));
}

AnimSystem::AnimPtr AnimSystem::GluiAlpha(GameObject* animObject, std::optional<float> from, float to, float time,
                                          float delayTime, InterpType interp, bool isChild, bool IsIgnoreTimeScale,
                                          RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                                          AnimParameter parameter) {
  auto tween = Make(animObject, AnimType::GLUI_Alpha, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  const engine::Graphic* graphic = GraphicOf(animObject);
  // Reads only the alpha of the current colour, falling back to 1, fully opaque, when there is no
  // Graphic.
  tween->fromFloat_ = from.value_or(graphic ? graphic->color().a : 1.0f);
  tween->toFloat_ = to;
  tween->isChild_ = isChild;
  return StartAnim(std::move(tween));
}

AnimSystem::AnimPtr AnimSystem::GluiSizeDelta(GameObject* animObject, std::optional<Vector2> from, Vector2 to,
                                              float time, float delayTime, InterpType interp, bool IsIgnoreTimeScale,
                                              RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                                              AnimParameter parameter) {
  auto tween = Make(animObject, AnimType::GLUI_SizeDetal, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  const engine::RectTransform* rect = RectOf(animObject);
  // A missing RectTransform gives a zero size as the start.
  tween->fromV2_ = from.value_or(rect ? rect->sizeDelta() : Vector2{});
  tween->toV2_ = to;
  return StartAnim(std::move(tween));
}

// The start is required: unlike GluiColor, this never reads a current colour from the object.
AnimSystem::AnimPtr AnimSystem::ColorTo(GameObject* animObject, engine::Color from, engine::Color to, float time,
                                        float delayTime, InterpType interp, bool isChild, bool IsIgnoreTimeScale,
                                        RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                                        AnimParameter parameter) {
  auto tween = Make(animObject, AnimType::Color, time, delayTime, interp, IsIgnoreTimeScale, repeatType, repeatCount,
                    std::move(callBack), std::move(parameter));
  tween->fromColor_ = from;
  tween->toColor_ = to;
  tween->isChild_ = isChild;
  return StartAnim(std::move(tween));
}

// Like ColorTo, it needs an explicit start. isChild sits after repeatCount here, while ColorTo has
// it right after interp.
AnimSystem::AnimPtr AnimSystem::AlphaTo(GameObject* animObject, float from, float to, float time, float delayTime,
                                        InterpType interp, bool IsIgnoreTimeScale, RepeatType repeatType,
                                        int repeatCount, bool isChild, AnimCallBack callBack,
                                        AnimParameter parameter) {
  auto tween = Make(animObject, AnimType::Alpha, time, delayTime, interp, IsIgnoreTimeScale, repeatType, repeatCount,
                    std::move(callBack), std::move(parameter));
  tween->fromFloat_ = from;
  tween->toFloat_ = to;
  tween->isChild_ = isChild;
  return StartAnim(std::move(tween));
}

// Drives a caller's function instead of an object. StopAnim by object cannot find such a tween, so
// keep the returned pointer, or an id, if it has to be followed or stopped on its own.
AnimSystem::AnimPtr AnimSystem::CustomMethodToFloat(AnimCustomMethodFloat method, float from, float to, float time,
                                                    float delayTime, InterpType interp, bool IsIgnoreTimeScale,
                                                    RepeatType repeatType, int repeatCount, AnimCallBack callBack,
                                                    AnimParameter parameter) {
  auto tween = Make(nullptr, AnimType::Custom_Float, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  tween->customMethodFloat_ = std::move(method);
  tween->fromFloat_ = from;
  tween->toFloat_ = to;
  return StartAnim(std::move(tween));
}

// Same scheme as the float version; the method and both ends must go in the V2 fields, matching
// the type Custom_Vector2.
AnimSystem::AnimPtr AnimSystem::CustomMethodToVector2(AnimCustomMethodVector2 method, Vector2 from, Vector2 to,
                                                      float time, float delayTime, InterpType interp,
                                                      bool IsIgnoreTimeScale, RepeatType repeatType, int repeatCount,
                                                      AnimCallBack callBack, AnimParameter parameter) {
  auto tween = Make(nullptr, AnimType::Custom_Vector2, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  tween->customMethodV2_ = std::move(method);
  tween->fromV2_ = from;
  tween->toV2_ = to;
  return StartAnim(std::move(tween));
}

// Shares the V3 value fields with moves, Euler rotations and scales; the tween's type tells these
// uses apart.
AnimSystem::AnimPtr AnimSystem::CustomMethodToVector3(AnimCustomMethodVector3 method, Vector3 from, Vector3 to,
                                                      float time, float delayTime, InterpType interp,
                                                      bool IsIgnoreTimeScale, RepeatType repeatType, int repeatCount,
                                                      AnimCallBack callBack, AnimParameter parameter) {
  auto tween = Make(nullptr, AnimType::Custom_Vector3, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  tween->customMethodV3_ = std::move(method);
  tween->fromV3_ = from;
  tween->toV3_ = to;
  return StartAnim(std::move(tween));
}

// The type, the method field and the value fields must all be the Vector4 ones.
AnimSystem::AnimPtr AnimSystem::CustomMethodToVector4(AnimCustomMethodVector4 method, Vector4 from, Vector4 to,
                                                      float time, float delayTime, InterpType interp,
                                                      bool IsIgnoreTimeScale, RepeatType repeatType, int repeatCount,
                                                      AnimCallBack callBack, AnimParameter parameter) {
  auto tween = Make(nullptr, AnimType::Custom_Vector4, time, delayTime, interp, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  tween->customMethodV4_ = std::move(method);
  tween->fromV4_ = from;
  tween->toV4_ = to;
  return StartAnim(std::move(tween));
}

// The full form for given control points; the two overloads below end up here. The false passed to
// MakeMove is IsIgnoreTimeScale, which no BezierMove overload offers as a parameter.
AnimSystem::AnimPtr AnimSystem::BezierMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to,
                                           std::vector<Vector3> controls, float time, float delayTime,
                                           RepeatType repeatType, int repeatCount, InterpType interp, bool isLocal,
                                           PathType bezierMoveType, AnimCallBack callBack, AnimParameter parameter) {
  auto tween = MakeMove(animObject, from, to, isLocal, time, delayTime, interp, false, repeatType, repeatCount,
                        std::move(callBack), std::move(parameter));
  tween->pathType_ = bezierMoveType;
  tween->v3Contral_ = std::move(controls);
  return StartAnim(std::move(tween));
}

// Supplies zero delay, RepeatType::Once and the repeat count -1, which is also the default count
// of the other entry points.
AnimSystem::AnimPtr AnimSystem::BezierMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to,
                                           std::vector<Vector3> controls, float time, InterpType interp, bool isLocal,
                                           PathType bezierMoveType, AnimCallBack callBack, AnimParameter parameter) {
  return BezierMove(animObject, from, to, std::move(controls), time, 0, RepeatType::Once, -1, interp, isLocal,
                    bezierMoveType, std::move(callBack), std::move(parameter));
}

// Passing nullopt as the start makes MakeMove read the object's position, local or world according
// to isLocal.
AnimSystem::AnimPtr AnimSystem::BezierMove(GameObject* animObject, Vector3 to, std::vector<Vector3> controls,
                                           float time, InterpType interp, RepeatType repeatType, bool isLocal,
                                           PathType bezierMoveType, AnimCallBack callBack, AnimParameter parameter) {
  return BezierMove(animObject, std::nullopt, to, std::move(controls), time, 0, repeatType, -1, interp, isLocal,
                    bezierMoveType, std::move(callBack), std::move(parameter));
}

// The full form for radii. It fills floatContral_ and leaves v3Contral_ alone, the reverse of the
// control-point form, and it must do so before Init runs.
AnimSystem::AnimPtr AnimSystem::BezierMove(GameObject* animObject, std::optional<Vector3> from, Vector3 to,
                                           float time, std::vector<float> radii, RepeatType repeatType,
                                           int repeatCount, float delayTime, InterpType interp, bool isLocal,
                                           PathType bezierMoveType, AnimCallBack callBack, AnimParameter parameter) {
  auto tween = MakeMove(animObject, from, to, isLocal, time, delayTime, interp, false, repeatType, repeatCount,
                        std::move(callBack), std::move(parameter));
  tween->pathType_ = bezierMoveType;
  tween->floatContral_ = std::move(radii);
  return StartAnim(std::move(tween));
}

// Requires a start and wraps it in an optional to fit the full radii form. The repeat count is 1
// here, not the -1 of the control-point overloads.
AnimSystem::AnimPtr AnimSystem::BezierMove(GameObject* animObject, Vector3 from, Vector3 to, float time,
                                           std::vector<float> radii, float delayTime, InterpType interp, bool isLocal,
                                           PathType bezierMoveType, AnimCallBack callBack, AnimParameter parameter) {
  return BezierMove(animObject, std::optional<Vector3>(from), to, time, std::move(radii), RepeatType::Once, 1,
                    delayTime, interp, isLocal, bezierMoveType, std::move(callBack), std::move(parameter));
}

// The caller still chooses repeatType, but the repeat count is fixed at 1; use the full radii form
// to set another.
AnimSystem::AnimPtr AnimSystem::BezierMove(GameObject* animObject, Vector3 to, float time, RepeatType repeatType,
                                           std::vector<float> radii, InterpType interp, float delayTime, bool isLocal,
                                           PathType bezierMoveType, AnimCallBack callBack, AnimParameter parameter) {
  return BezierMove(animObject, std::nullopt, to, time, std::move(radii), repeatType, 1, delayTime, interp, isLocal,
                    bezierMoveType, std::move(callBack), std::move(parameter));
}

// Has no start or end value and no choice of easing: the tween is described by space, the interval
// between toggles, and time, the whole length. With a space of 0.1 and a time of 0.5 the intervals
// fit five times.
AnimSystem::AnimPtr AnimSystem::Blink(GameObject* animObject, float space, float time, float delayTime,
                                      bool IsIgnoreTimeScale, RepeatType repeatType, int repeatCount,
                                      AnimCallBack callBack, AnimParameter parameter) {
  auto tween = Make(animObject, AnimType::Blink, time, delayTime, InterpType::Default, IsIgnoreTimeScale, repeatType,
                    repeatCount, std::move(callBack), std::move(parameter));
  tween->space_ = space;
  return StartAnim(std::move(tween));
}

// The one place where tweens leave animList. A tween that is not in the list is ignored, so
// removing twice, for instance when a callback has already stopped it, does nothing.
void AnimSystem::Remove(const AnimPtr& tween) {
  const auto it = std::find(animList.begin(), animList.end(), tween);
  if (it == animList.end()) return;
  // Keeps Update from skipping a tween. With A, B, C, D and the cursor at C (2), removing A shifts
  // C to 1, so the cursor becomes 1 and the loop's increment leads to D at 2. Removing C itself
  // works the same way, while removing D leaves the cursor alone.
  if (it - animList.begin() <= cursor_) --cursor_;
  // Marked before the erase, because the argument may refer to an element of animList itself, and
  // after the erase that slot holds another tween or none. Update reads this mark after a
  // callback.
  tween->removed = true;
  animList.erase(it);
}

void AnimSystem::StopAnim(GameObject* animObject, bool isCallBack) {
  AnimSystem* system = GetInstance();
  // Matches are gathered first, since Remove and the callbacks change animList and would
  // invalidate a loop over it. A tween that a callback starts for the same object is not among
  // them and keeps running.
  std::vector<AnimPtr> stopped;
  for (const AnimPtr& tween : system->animList) {
    // A null argument matches nothing, so it does not sweep up the custom-method tweens, which
    // have no object.
    if (animObject != nullptr && tween->animGameObejct_.get() == animObject) stopped.push_back(tween);
  }
  for (const AnimPtr& tween : stopped) {
    if (isCallBack) tween->RunCallBack();
    system->Remove(tween);
  }
}

// Stops one tween before its natural end without moving it to its end value; FinishAnim is the one
// that does that.
void AnimSystem::StopAnim(const AnimPtr& tween, bool isCallBack) {
  if (!tween) return;
  // Runs while the tween is still in the list. It depends only on the flag, so it also runs for a
  // tween that is no longer held.
  if (isCallBack) tween->RunCallBack();
  GetInstance()->Remove(tween);
}

// Ends the tween for good, even a repeating one, because AnimReplayLogic is not consulted.
void AnimSystem::FinishAnim(const AnimPtr& tween) {
  if (!tween) return;
  // Both times are set before the update: a tween with 0.3 of delay left and a length of 0.5 gets
  // a delay of 0 and a current time of 0.5, so ExecuteUpdate works at the end of the play.
  tween->delayTime_ = 0;
  tween->currentTime_ = tween->totalTime_;
  tween->ExecuteUpdate();
  // Runs whatever ExecuteUpdate returned, unlike in Update, where a false result drops the tween
  // without a callback.
  tween->RunCallBack();
  GetInstance()->Remove(tween);
}

void AnimSystem::ClearAllAnim(bool isCallBack) {
  AnimSystem* system = GetInstance();
  // A copy, because callbacks and Remove alter the list. All callbacks run before the first
  // removal, and tweens they start are not in the copy, so those survive the clearing.
  const std::vector<AnimPtr> all = system->animList;
  if (isCallBack) {
    for (const AnimPtr& tween : all) tween->RunCallBack();
  }
  for (const AnimPtr& tween : all) system->Remove(tween);
}

bool AnimSystem::IsPlaying(std::string_view id) {
  // Reads the handle directly instead of calling GetInstance, so that asking does not create the
  // component. An empty id is refused, as it would otherwise match tweens that carry no tag.
  const AnimSystem* system = instance.get();
  if (system == nullptr || id.empty()) return false;
  return std::any_of(system->animList.begin(), system->animList.end(), [id](const AnimPtr& tween) {
    // A finished tween stays in the list until the end of the pass, so presence alone is not
    // enough. A tween still waiting out its delay counts as playing.
    return tween->id_ == id && !tween->removed && !tween->isDone_;
  });
}

// One pass per frame, in creation order. Tweens that are over are gathered in removeList and taken
// out after the loop, while those stopped by a callback leave the list at once.
void AnimSystem::Update() {
  // The index is a member so that Remove can correct it, and the size is read again on each turn
  // because callbacks can lengthen or shorten the list. It is signed because removing the first
  // tween while it is current takes it to -1.
  for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(animList.size()); ++cursor_) {
    // Copies the shared pointer: a callback may erase this entry or make the vector reallocate,
    // and the tween must stay alive until the turn is over.
    const AnimPtr tween = animList[static_cast<std::size_t>(cursor_)];
    if (!tween->ExecuteUpdate()) {
      // A false result means the tween cannot go on; it is dropped without its callback.
      removeList.push_back(tween);
      continue;
    }
    if (!tween->isDone_) continue;
    tween->RunCallBack();
    if (tween->removed) continue;  // the callback stopped it
    // Asked after the callback, so the callback runs at the end of each play and not just the last
    // one. A true result keeps the tween in the list for another play.
    if (!tween->AnimReplayLogic()) removeList.push_back(tween);
  }
  // Back to the idle value before removing: no index is at or below -1, so Remove leaves the
  // cursor alone here and between frames.
  cursor_ = -1;
  // A tween gathered here may have been stopped since by a later tween's callback; Remove then
  // finds nothing and returns.
  for (const AnimPtr& tween : removeList) Remove(tween);
  removeList.clear();
}
