/*
 * Plays a single tween frame by frame. Init gathers the graphics, sprites or texts to change and
 * notes their colours; it must run once, after the fields are set and before the first
 * ExecuteUpdate. ExecuteUpdate moves the delay or the play time on, and ApplyValue computes the
 * value for that time and writes it to the object or hands it to a receiver. Helpers report a lost
 * object or a missing control by throwing, which ExecuteUpdate turns into a logged error and
 * false.
 */
#include "frame/tween/anim_data.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/world_text.h"
#include "frame/debug/debuger.h"
#include "frame/tween/tween_easing.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

Vector3 Flat(Vector2 v) { return {v.x, v.y, 0}; }

// A receiver's own error is logged and the tween goes on.
template <class Receiver, class Value>
void Deliver(const Receiver& receiver, const Value& value) {
  if (!receiver) return;
  // Caught here because an exception reaching ExecuteUpdate would make it return false.
  try {
    receiver(value);
  } catch (const std::exception& error) {
    Debuger::LogError("AnimSystem CustomMethod Error ! Exception: " + std::string(error.what()));
  }
}

// A graphic whose object has a Mask is left out of colour and alpha tweens and keeps its colour.
bool CarriesMask(const engine::Graphic& graphic) { return graphic.gameObject().GetComponent<engine::Mask>() != nullptr; }

// The object's own, or with its children those of its active children too.
template <class Drawn>
std::vector<engine::Handle<Drawn>> Gathered(GameObject* object, bool withChildren) {
  std::vector<engine::Handle<Drawn>> gathered;
  if (object == nullptr) return gathered;
  std::vector<Drawn*> found;
  if (withChildren) {
    found = object->GetComponentsInChildren<Drawn>(false);
  } else if (auto* own = object->GetComponent<Drawn>()) {
    found.push_back(own);
  }
  // Handles are kept rather than pointers, so that a component destroyed during the tween reads as
  // null when the value is applied.
  for (Drawn* drawn : found) gathered.push_back(drawn->template handle<Drawn>());
  return gathered;
}

}  // namespace

void AnimData::Init() {
  GameObject* object = animGameObejct_.get();
  // Copied now, so that a later error can still name an object that is gone.
  gameObjectName = object ? object->name() : "customMethod";
  switch (animType_) {
    case AnimType::GLUI_Color:
      GatherGraphics(false);
      break;
    case AnimType::GLUI_Alpha:
      GatherGraphics(true);
      // Same order as graphicList_Image_: ApplyGraphicColors pairs the two by index and replaces
      // only the alpha.
      for (const auto& graphic : graphicList_Image_) oldColor_.push_back(graphic->color());
      break;
    case AnimType::Color:
      GatherSprites();
      break;
    case AnimType::Alpha:
      GatherSprites();
      GatherWorldTexts();
      for (const auto& sprite : animObjectList_Sprite_) oldColor_.push_back(sprite->color());
      for (const auto& label : animObjectList_TextMeshList_) oldColor_.push_back(label->color());
      break;
    default:
      break;
  }
  if (pathType_ != PathType::Line) BezierInit();
}

void AnimData::GatherGraphics(bool includeInactive) {
  GameObject* object = animGameObejct_.get();
  if (object == nullptr) return;
  std::vector<engine::Graphic*> found;
  if (isChild_) {
    found = object->GetComponentsInChildren<engine::Graphic>(includeInactive);
  } else if (auto* own = object->GetComponent<engine::Graphic>()) {
    found.push_back(own);
  }
  for (engine::Graphic* graphic : found) {
    if (!CarriesMask(*graphic)) graphicList_Image_.push_back(graphic->handle<engine::Graphic>());
  }
}

void AnimData::GatherSprites() {
  animObjectList_Sprite_ = Gathered<engine::SpriteRenderer>(animGameObejct_.get(), isChild_);
}

void AnimData::GatherWorldTexts() {
  animObjectList_TextMeshList_ = Gathered<engine::WorldText>(animGameObejct_.get(), isChild_);
}

void AnimData::BezierInit() {
  const Vector3 from = fromV3_;
  const Vector3 to = toV3_;
  // Given controls win; the radii in floatContral_ are used only without them.
  if (v3Contral_.empty()) {
    if (floatContral_.empty()) {
      Debuger::LogError("bezierInit(): v3Contral && floatContral == null");
      return;
    }
    // A missing radius counts as 0: with the one entry {2} the second control sits exactly on the
    // end point.
    auto radius = [this](std::size_t i) { return i < floatContral_.size() ? floatContral_[i] : 0.0f; };
    v3Contral_ = {from + engine::Random::InsideUnitSphere() * radius(0),
                   to + engine::Random::InsideUnitSphere() * radius(1)};
    // A quadratic curve has one control, so it is scattered around the midpoint instead: from x 0
    // to x 4 with radius 1 it lies between x 1 and x 3.
    if (pathType_ == PathType::Bezier2) {
      v3Contral_[0] = (from + to) * 0.5f + engine::Random::InsideUnitSphere() * radius(0);
    }
  }
  // A flat path stays in its plane.
  if (from.z == to.z) {
    // Index 0 exists here: given controls are not empty, and generated ones number two.
    v3Contral_[0].z = from.z;
    if (v3Contral_.size() > 1) v3Contral_[1].z = from.z;
  }
}

bool AnimData::ExecuteUpdate() {
  try {
    const float dt = ignoreTimeScale_ ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // The frame that uses up the delay does not also play: with 0.1 left and frames of 0.08 the
    // delay goes to 0.02, then to -0.06, and the play starts on the third frame. Meanwhile
    // ApplyValue runs with currentTime_ at 0.
    if (delayTime_ > 0) {
      delayTime_ -= dt;
    } else {
      currentTime_ += dt;
      if (currentTime_ >= totalTime_) {
        // Clamped so that the last value is taken at the end of the play and not beyond it.
        currentTime_ = totalTime_;
        isDone_ = true;
      }
    }
    ApplyValue();
    return true;
  } catch (const std::exception& error) {
    Debuger::LogError("AnimSystem Error ! GameObjectName: " + gameObjectName + " Exception: " + error.what());
    return false;
  }
}

bool AnimData::AnimReplayLogic() {
  switch (repeatType_) {
    case RepeatType::Once:
      return false;
    case RepeatType::PingPang:
      // With the ends exchanged, the next play of these values runs back to where this one began.
      std::swap(fromV3_, toV3_);
      std::swap(fromV2_, toV2_);
      std::swap(fromFloat_, toFloat_);
      [[fallthrough]];
    case RepeatType::Loop:
      // delayTime_ is not restored, so the delay comes before the first play only.
      isDone_ = false;
      currentTime_ = 0;
      break;
  }
  if (repeatCount_ == -1) return true;
  // The play just finished is counted: from 3 the results are true at 2, true at 1 and false at 0,
  // three plays in all.
  --repeatCount_;
  return repeatCount_ > 0;
}

void AnimData::RunCallBack() const {
  if (!callBack_) return;
  try {
    callBack_(parameter_);
  } catch (const std::exception& error) {
    Debuger::LogError("AnimSystem CallBack Error ! GameObjectName: " + gameObjectName + " Exception: " + error.what());
  }
}

float AnimData::EasedFloat(float from, float to) const {
  // Keeps a zero duration away from Ease: the value stays at the start while a delay runs and
  // jumps to the end once done.
  if (totalTime_ <= 0) return isDone_ ? to : from;
  return Ease(interpolationType_, from, to, currentTime_, totalTime_);
}

Vector2 AnimData::EasedV2(Vector2 from, Vector2 to) const { return {EasedFloat(from.x, to.x), EasedFloat(from.y, to.y)}; }

Vector3 AnimData::EasedV3(Vector3 from, Vector3 to) const {
  return {EasedFloat(from.x, to.x), EasedFloat(from.y, to.y), EasedFloat(from.z, to.z)};
}

// Bézier point at the share n of the play time; interpolationType_ has no effect on a path.
// Quadratic example at half time, from 0, control 4, to 2: 0 * 0.25 + 4 * 0.5 + 2 * 0.25 = 2.5.
Vector3 AnimData::PathPoint(Vector3 from, Vector3 to) const {
  const std::size_t needed = pathType_ == PathType::Bezier2 ? 1 : 2;
  // Reached when BezierInit had neither controls nor radii, or when a cubic path was given a
  // single control.
  if (v3Contral_.size() < needed) throw std::runtime_error("the Bezier path has no control points");
  const float n = totalTime_ > 0 ? currentTime_ / totalTime_ : (isDone_ ? 1.0f : 0.0f);
  const float m = 1 - n;
  if (pathType_ == PathType::Bezier2) return from * (m * m) + v3Contral_[0] * (2 * m * n) + to * (n * n);
  return from * (m * m * m) + v3Contral_[0] * (3 * m * m * n) + v3Contral_[1] * (3 * m * n * n) + to * (n * n * n);
}

Vector3 AnimData::V3Value(Vector3 to) const {
  return pathType_ == PathType::Line ? EasedV3(fromV3_, to) : PathPoint(fromV3_, to);
}

Vector2 AnimData::V2Value() const {
  if (pathType_ == PathType::Line) return EasedV2(fromV2_, toV2_);
  const Vector3 point = PathPoint(Flat(fromV2_), Flat(toV2_));
  return {point.x, point.y};
}

Quaternion AnimData::QuaternionValue() const {
  if (pathType_ != PathType::Line) return Quaternion::Identity();
  return {EasedFloat(fromQ4_.x, toQ4_.x), EasedFloat(fromQ4_.y, toQ4_.y), EasedFloat(fromQ4_.z, toQ4_.z),
          EasedFloat(fromQ4_.w, toQ4_.w)};
}

Color AnimData::ColorValue() const {
  return {EasedFloat(fromColor_.r, toColor_.r), EasedFloat(fromColor_.g, toColor_.g),
          EasedFloat(fromColor_.b, toColor_.b), EasedFloat(fromColor_.a, toColor_.a)};
}

GameObject& AnimData::Target() const {
  GameObject* object = animGameObejct_.get();
  if (object == nullptr || object->isDestroyed()) throw std::runtime_error("the tween's object has been destroyed");
  return *object;
}

engine::RectTransform& AnimData::TargetRect() const {
  auto* rect = Target().GetComponent<engine::RectTransform>();
  if (rect == nullptr) throw std::runtime_error("the object has no RectTransform");
  return *rect;
}

void AnimData::ApplyGraphicColors(bool alphaOnly) {
  const Color eased = ColorValue();
  const float alpha = EasedFloat(fromFloat_, toFloat_);
  for (std::size_t i = 0; i < graphicList_Image_.size(); ++i) {
    engine::Graphic* graphic = graphicList_Image_[i].get();
    // One lost graphic fails the whole tween, even while the tween's object lives.
    if (graphic == nullptr) throw std::runtime_error("a graphic of the tween has been destroyed");
    if (alphaOnly) {
      Color kept = oldColor_[i];
      kept.a = alpha;
      graphic->setColor(kept);
    } else {
      graphic->setColor(eased);
    }
  }
}

void AnimData::ApplySpriteColors() {
  const Color eased = ColorValue();
  for (const auto& handle : animObjectList_Sprite_) {
    engine::SpriteRenderer* sprite = handle.get();
    if (sprite == nullptr) throw std::runtime_error("a sprite of the tween has been destroyed");
    sprite->setColor(eased);
  }
}

void AnimData::ApplyWorldAlpha() {
  const float alpha = EasedFloat(fromFloat_, toFloat_);
  // The colours were remembered sprites first, then texts.
  const auto fade = [&](auto* drawn, std::size_t i, const char* what) {
    if (drawn == nullptr) throw std::runtime_error(std::string("a ") + what + " of the tween has been destroyed");
    Color kept = oldColor_[i];
    kept.a = alpha;
    drawn->setColor(kept);
  };
  // Offset of the texts in oldColor_: with 2 sprites the first text uses entry 2.
  const std::size_t sprites = animObjectList_Sprite_.size();
  for (std::size_t i = 0; i < sprites; ++i) fade(animObjectList_Sprite_[i].get(), i, "sprite");
  for (std::size_t i = 0; i < animObjectList_TextMeshList_.size(); ++i)
    fade(animObjectList_TextMeshList_[i].get(), sprites + i, "text");
}

void AnimData::ApplyValue() {
  switch (animType_) {
    case AnimType::LocalPosition:
      Target().transform().setLocalPosition(V3Value(toV3_));
      break;
    case AnimType::Position: {
      GameObject& object = Target();
      const GameObject* target = toTransform_.get();
      // The start stays fixed while the end follows the target; whenever the handle gives no
      // target, toV3_ is the end.
      object.transform().setPosition(V3Value(target ? target->transform().position() : toV3_));
      break;
    }
    case AnimType::LocalScale:
      Target().transform().setLocalScale(V3Value(toV3_));
      break;
    case AnimType::LocalRotate:
      Target().transform().setLocalEulerAngles(V3Value(toV3_));
      break;
    case AnimType::Rotate:
      Target().transform().setEulerAngles(V3Value(toV3_));
      break;
    case AnimType::LocalRotation:
      Target().transform().setLocalRotation(QuaternionValue());
      break;
    case AnimType::Rotation:
      Target().transform().setRotation(QuaternionValue());
      break;
    case AnimType::GLUI_AnchoredPosition: {
      engine::RectTransform& rect = TargetRect();
      const Vector3 value = V3Value(toV3_);
      rect.setAnchoredPosition({value.x, value.y});
      engine::Transform& transform = rect.gameObject().transform();
      // Read after setAnchoredPosition, so that writing it back with the new z does not bring back
      // an earlier x and y.
      Vector3 local = transform.localPosition();
      local.z = value.z;
      transform.setLocalPosition(local);
      break;
    }
    case AnimType::GLUI_SizeDetal:
      TargetRect().setSizeDelta(V2Value());
      break;
    case AnimType::GLUI_Color:
      // Called for its check alone: it throws when the object is gone, even if no graphic was
      // gathered.
      Target();
      ApplyGraphicColors(false);
      break;
    case AnimType::GLUI_Alpha:
      Target();
      ApplyGraphicColors(true);
      break;
    case AnimType::Color:
      Target();
      ApplySpriteColors();
      break;
    case AnimType::Alpha:
      Target();
      ApplyWorldAlpha();
      break;
    // The custom types ask for no Target. Their value is computed before Deliver is entered, so a
    // missing control still fails the tween while a receiver's error does not.
    case AnimType::Custom_Float:
      Deliver(customMethodFloat_, EasedFloat(fromFloat_, toFloat_));
      break;
    case AnimType::Custom_Vector2:
      Deliver(customMethodV2_, V2Value());
      break;
    case AnimType::Custom_Vector3:
      Deliver(customMethodV3_, V3Value(toV3_));
      break;
    case AnimType::Custom_Vector4:
      Deliver(customMethodV4_, engine::Vector4{EasedFloat(fromV4_.x, toV4_.x), EasedFloat(fromV4_.y, toV4_.y),
                                                EasedFloat(fromV4_.z, toV4_.z), EasedFloat(fromV4_.w, toV4_.w)});
      break;
    case AnimType::Blink: {
      GameObject& object = Target();
      // Switches on the frame after the countdown falls below 0: with space_ 0.5 and frames of 0.2
      // it goes 0.3, 0.1, -0.1, then the object switches and the countdown is set to 0.5 again.
      if (timer_ < 0) {
        timer_ = space_;
        object.SetActive(!object.activeSelf());
      } else {
        timer_ -= engine::Time::deltaTime();
      }
      break;
    }
  }
}
