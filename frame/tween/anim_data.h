#pragma once
// One running tween: what it changes, from where to where, over which time and path, how
// it repeats and what it calls when a play ends. AnimSystem creates, advances and drops it.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "frame/tween/anim_types.h"

namespace engine {
class Graphic;
class RectTransform;
class SpriteRenderer;
class WorldText;
}  // namespace engine

class AnimData {
 public:
  engine::Handle<engine::GameObject> m_animGameObejct;
  AnimType m_animType = AnimType::LocalPosition;
  InterpType m_interpolationType = InterpType::Default;
  PathType m_pathType = PathType::Line;
  RepeatType m_repeatType = RepeatType::Once;
  bool m_ignoreTimeScale = false;
  float m_delayTime = 0;
  bool m_isDone = false;
  float m_currentTime = 0;
  float m_totalTime = 0;
  int m_repeatCount = -1;  // plays left; -1 forever

  engine::Quaternion m_fromQ4, m_toQ4;
  engine::Vector4 m_fromV4, m_toV4;
  engine::Vector3 m_fromV3, m_toV3;
  engine::Vector2 m_fromV2, m_toV2;
  float m_fromFloat = 0, m_toFloat = 0;
  // A moving target of a Position tween, read anew every frame.
  engine::Handle<engine::GameObject> m_toTransform;
  engine::Color m_fromColor, m_toColor;
  std::vector<engine::Color> m_oldColor;

  AnimParameter m_parameter;
  AnimCallBack m_callBack;

  float m_space = 0;  // blink interval
  float m_timer = 0;  // blink countdown
  bool m_isChild = false;
  bool m_isLocal = false;
  std::vector<engine::Vector3> m_v3Contral;
  std::vector<float> m_floatContral;

  AnimCustomMethodVector4 m_customMethodV4;
  AnimCustomMethodVector3 m_customMethodV3;
  AnimCustomMethodVector2 m_customMethodV2;
  AnimCustomMethodFloat m_customMethodFloat;

  std::string gameObjectName;
  // A tag callers give tweens they want to ask about (AnimSystem::IsPlaying); empty for none.
  std::string m_id;
  std::vector<engine::Handle<engine::Graphic>> m_graphicList_Image;
  std::vector<engine::Handle<engine::SpriteRenderer>> m_animObjectList_Sprite;
  std::vector<engine::Handle<engine::WorldText>> m_animObjectList_TextMeshList;

  // After the fields are filled: names the tween, gathers its targets, prepares the
  // Bézier controls.
  void Init();
  // One frame: the delay or the play advances and the value is applied. False, with the
  // error logged, when the tween cannot go on (its object is gone, a control is missing).
  bool ExecuteUpdate();
  // After a finished play: true when the tween plays again.
  bool AnimReplayLogic();
  // The finished callback with the parameter array; its errors are logged.
  void RunCallBack() const;

  // Logs every field that differs from a freshly made tween, one line each.
  void ShowDebug() const;

  // Whether AnimSystem still holds the tween.
  bool removed = false;

 private:
  void GatherGraphics(bool includeInactive);
  void GatherSprites();
  void GatherWorldTexts();
  void BezierInit();
  void ApplyValue();
  // The time and duration to ease with; a zero-length play is at its end once done.
  float EasedFloat(float from, float to) const;
  engine::Vector2 EasedV2(engine::Vector2 from, engine::Vector2 to) const;
  engine::Vector3 EasedV3(engine::Vector3 from, engine::Vector3 to) const;
  engine::Vector3 PathPoint(engine::Vector3 from, engine::Vector3 to) const;
  engine::Vector3 V3Value(engine::Vector3 to) const;
  engine::Vector2 V2Value() const;
  engine::Quaternion QuaternionValue() const;
  engine::Color ColorValue() const;
  engine::GameObject& Target() const;
  engine::RectTransform& TargetRect() const;
  void ApplyGraphicColors(bool alphaOnly);
  void ApplySpriteColors();
  // The eased alpha on every gathered sprite and world text, each keeping its colour.
  void ApplyWorldAlpha();
};
