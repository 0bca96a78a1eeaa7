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
  try {
    receiver(value);
  } catch (const std::exception& error) {
    Debuger::LogError("AnimSystem CustomMethod Error ! Exception: " + std::string(error.what()));
  }
}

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
  for (Drawn* drawn : found) gathered.push_back(drawn->template handle<Drawn>());
  return gathered;
}

}  // namespace

void AnimData::Init() {
  GameObject* object = m_animGameObejct.get();
  gameObjectName = object ? object->name() : "customMethod";
  switch (m_animType) {
    case AnimType::GLUI_Color:
      GatherGraphics(false);
      break;
    case AnimType::GLUI_Alpha:
      GatherGraphics(true);
      for (const auto& graphic : m_graphicList_Image) m_oldColor.push_back(graphic->color());
      break;
    case AnimType::Color:
      GatherSprites();
      break;
    case AnimType::Alpha:
      GatherSprites();
      GatherWorldTexts();
      for (const auto& sprite : m_animObjectList_Sprite) m_oldColor.push_back(sprite->color());
      for (const auto& label : m_animObjectList_TextMeshList) m_oldColor.push_back(label->color());
      break;
    default:
      break;
  }
  if (m_pathType != PathType::Line) BezierInit();
}

void AnimData::GatherGraphics(bool includeInactive) {
  GameObject* object = m_animGameObejct.get();
  if (object == nullptr) return;
  std::vector<engine::Graphic*> found;
  if (m_isChild) {
    found = object->GetComponentsInChildren<engine::Graphic>(includeInactive);
  } else if (auto* own = object->GetComponent<engine::Graphic>()) {
    found.push_back(own);
  }
  for (engine::Graphic* graphic : found) {
    if (!CarriesMask(*graphic)) m_graphicList_Image.push_back(graphic->handle<engine::Graphic>());
  }
}

void AnimData::GatherSprites() {
  m_animObjectList_Sprite = Gathered<engine::SpriteRenderer>(m_animGameObejct.get(), m_isChild);
}

void AnimData::GatherWorldTexts() {
  m_animObjectList_TextMeshList = Gathered<engine::WorldText>(m_animGameObejct.get(), m_isChild);
}

void AnimData::BezierInit() {
  const Vector3 from = m_fromV3;
  const Vector3 to = m_toV3;
  if (m_v3Contral.empty()) {
    if (m_floatContral.empty()) {
      Debuger::LogError("bezierInit(): v3Contral && floatContral == null");
      return;
    }
    auto radius = [this](std::size_t i) { return i < m_floatContral.size() ? m_floatContral[i] : 0.0f; };
    m_v3Contral = {from + engine::Random::InsideUnitSphere() * radius(0),
                   to + engine::Random::InsideUnitSphere() * radius(1)};
    if (m_pathType == PathType::Bezier2) {
      m_v3Contral[0] = (from + to) * 0.5f + engine::Random::InsideUnitSphere() * radius(0);
    }
  }
  // A flat path stays in its plane.
  if (from.z == to.z) {
    m_v3Contral[0].z = from.z;
    if (m_v3Contral.size() > 1) m_v3Contral[1].z = from.z;
  }
}

bool AnimData::ExecuteUpdate() {
  try {
    const float dt = m_ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (m_delayTime > 0) {
      m_delayTime -= dt;
    } else {
      m_currentTime += dt;
      if (m_currentTime >= m_totalTime) {
        m_currentTime = m_totalTime;
        m_isDone = true;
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
  switch (m_repeatType) {
    case RepeatType::Once:
      return false;
    case RepeatType::PingPang:
      std::swap(m_fromV3, m_toV3);
      std::swap(m_fromV2, m_toV2);
      std::swap(m_fromFloat, m_toFloat);
      [[fallthrough]];
    case RepeatType::Loop:
      m_isDone = false;
      m_currentTime = 0;
      break;
  }
  if (m_repeatCount == -1) return true;
  --m_repeatCount;
  return m_repeatCount > 0;
}

void AnimData::RunCallBack() const {
  if (!m_callBack) return;
  try {
    m_callBack(m_parameter);
  } catch (const std::exception& error) {
    Debuger::LogError("AnimSystem CallBack Error ! GameObjectName: " + gameObjectName + " Exception: " + error.what());
  }
}

float AnimData::EasedFloat(float from, float to) const {
  if (m_totalTime <= 0) return m_isDone ? to : from;
  return Ease(m_interpolationType, from, to, m_currentTime, m_totalTime);
}

Vector2 AnimData::EasedV2(Vector2 from, Vector2 to) const { return {EasedFloat(from.x, to.x), EasedFloat(from.y, to.y)}; }

Vector3 AnimData::EasedV3(Vector3 from, Vector3 to) const {
  return {EasedFloat(from.x, to.x), EasedFloat(from.y, to.y), EasedFloat(from.z, to.z)};
}

Vector3 AnimData::PathPoint(Vector3 from, Vector3 to) const {
  const std::size_t needed = m_pathType == PathType::Bezier2 ? 1 : 2;
  if (m_v3Contral.size() < needed) throw std::runtime_error("the Bezier path has no control points");
  const float n = m_totalTime > 0 ? m_currentTime / m_totalTime : (m_isDone ? 1.0f : 0.0f);
  const float m = 1 - n;
  if (m_pathType == PathType::Bezier2) return from * (m * m) + m_v3Contral[0] * (2 * m * n) + to * (n * n);
  return from * (m * m * m) + m_v3Contral[0] * (3 * m * m * n) + m_v3Contral[1] * (3 * m * n * n) + to * (n * n * n);
}

Vector3 AnimData::V3Value(Vector3 to) const {
  return m_pathType == PathType::Line ? EasedV3(m_fromV3, to) : PathPoint(m_fromV3, to);
}

Vector2 AnimData::V2Value() const {
  if (m_pathType == PathType::Line) return EasedV2(m_fromV2, m_toV2);
  const Vector3 point = PathPoint(Flat(m_fromV2), Flat(m_toV2));
  return {point.x, point.y};
}

Quaternion AnimData::QuaternionValue() const {
  if (m_pathType != PathType::Line) return Quaternion::Identity();
  return {EasedFloat(m_fromQ4.x, m_toQ4.x), EasedFloat(m_fromQ4.y, m_toQ4.y), EasedFloat(m_fromQ4.z, m_toQ4.z),
          EasedFloat(m_fromQ4.w, m_toQ4.w)};
}

Color AnimData::ColorValue() const {
  return {EasedFloat(m_fromColor.r, m_toColor.r), EasedFloat(m_fromColor.g, m_toColor.g),
          EasedFloat(m_fromColor.b, m_toColor.b), EasedFloat(m_fromColor.a, m_toColor.a)};
}

GameObject& AnimData::Target() const {
  GameObject* object = m_animGameObejct.get();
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
  const float alpha = EasedFloat(m_fromFloat, m_toFloat);
  for (std::size_t i = 0; i < m_graphicList_Image.size(); ++i) {
    engine::Graphic* graphic = m_graphicList_Image[i].get();
    if (graphic == nullptr) throw std::runtime_error("a graphic of the tween has been destroyed");
    if (alphaOnly) {
      Color kept = m_oldColor[i];
      kept.a = alpha;
      graphic->setColor(kept);
    } else {
      graphic->setColor(eased);
    }
  }
}

void AnimData::ApplySpriteColors() {
  const Color eased = ColorValue();
  for (const auto& handle : m_animObjectList_Sprite) {
    engine::SpriteRenderer* sprite = handle.get();
    if (sprite == nullptr) throw std::runtime_error("a sprite of the tween has been destroyed");
    sprite->setColor(eased);
  }
}

void AnimData::ApplyWorldAlpha() {
  const float alpha = EasedFloat(m_fromFloat, m_toFloat);
  // The colours were remembered sprites first, then texts.
  const auto fade = [&](auto* drawn, std::size_t i, const char* what) {
    if (drawn == nullptr) throw std::runtime_error(std::string("a ") + what + " of the tween has been destroyed");
    Color kept = m_oldColor[i];
    kept.a = alpha;
    drawn->setColor(kept);
  };
  const std::size_t sprites = m_animObjectList_Sprite.size();
  for (std::size_t i = 0; i < sprites; ++i) fade(m_animObjectList_Sprite[i].get(), i, "sprite");
  for (std::size_t i = 0; i < m_animObjectList_TextMeshList.size(); ++i)
    fade(m_animObjectList_TextMeshList[i].get(), sprites + i, "text");
}

void AnimData::ApplyValue() {
  switch (m_animType) {
    case AnimType::LocalPosition:
      Target().transform().setLocalPosition(V3Value(m_toV3));
      break;
    case AnimType::Position: {
      GameObject& object = Target();
      const GameObject* target = m_toTransform.get();
      object.transform().setPosition(V3Value(target ? target->transform().position() : m_toV3));
      break;
    }
    case AnimType::LocalScale:
      Target().transform().setLocalScale(V3Value(m_toV3));
      break;
    case AnimType::LocalRotate:
      Target().transform().setLocalEulerAngles(V3Value(m_toV3));
      break;
    case AnimType::Rotate:
      Target().transform().setEulerAngles(V3Value(m_toV3));
      break;
    case AnimType::LocalRotation:
      Target().transform().setLocalRotation(QuaternionValue());
      break;
    case AnimType::Rotation:
      Target().transform().setRotation(QuaternionValue());
      break;
    case AnimType::GLUI_AnchoredPosition: {
      engine::RectTransform& rect = TargetRect();
      const Vector3 value = V3Value(m_toV3);
      rect.setAnchoredPosition({value.x, value.y});
      engine::Transform& transform = rect.gameObject().transform();
      Vector3 local = transform.localPosition();
      local.z = value.z;
      transform.setLocalPosition(local);
      break;
    }
    case AnimType::GLUI_SizeDetal:
      TargetRect().setSizeDelta(V2Value());
      break;
    case AnimType::GLUI_Color:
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
    case AnimType::Custom_Float:
      Deliver(m_customMethodFloat, EasedFloat(m_fromFloat, m_toFloat));
      break;
    case AnimType::Custom_Vector2:
      Deliver(m_customMethodV2, V2Value());
      break;
    case AnimType::Custom_Vector3:
      Deliver(m_customMethodV3, V3Value(m_toV3));
      break;
    case AnimType::Custom_Vector4:
      Deliver(m_customMethodV4, engine::Vector4{EasedFloat(m_fromV4.x, m_toV4.x), EasedFloat(m_fromV4.y, m_toV4.y),
                                                EasedFloat(m_fromV4.z, m_toV4.z), EasedFloat(m_fromV4.w, m_toV4.w)});
      break;
    case AnimType::Blink: {
      GameObject& object = Target();
      if (m_timer < 0) {
        m_timer = m_space;
        object.SetActive(!object.activeSelf());
      } else {
        m_timer -= engine::Time::deltaTime();
      }
      break;
    }
  }
}
