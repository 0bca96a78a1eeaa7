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
  engine::Handle<engine::GameObject> animGameObejct_;
  AnimType animType_ = AnimType::LocalPosition;
  InterpType interpolationType_ = InterpType::Default;
  PathType pathType_ = PathType::Line;
  RepeatType repeatType_ = RepeatType::Once;
  bool ignoreTimeScale_ = false;
  float delayTime_ = 0;
  bool isDone_ = false;
  float currentTime_ = 0;
  float totalTime_ = 0;
  int repeatCount_ = -1;  // plays left; -1 forever

  engine::Quaternion fromQ4_, toQ4_;
  engine::Vector4 fromV4_, toV4_;
  engine::Vector3 fromV3_, toV3_;
  engine::Vector2 fromV2_, toV2_;
  float fromFloat_ = 0, toFloat_ = 0;
  // A moving target of a Position tween, read anew every frame.
  engine::Handle<engine::GameObject> toTransform_;
  engine::Color fromColor_, toColor_;
  std::vector<engine::Color> oldColor_;

  AnimParameter parameter_;
  AnimCallBack callBack_;

  float space_ = 0;  // blink interval
  float timer_ = 0;  // blink countdown
  bool isChild_ = false;
  bool isLocal_ = false;
  std::vector<engine::Vector3> v3Contral_;
  std::vector<float> floatContral_;

  AnimCustomMethodVector4 customMethodV4_;
  AnimCustomMethodVector3 customMethodV3_;
  AnimCustomMethodVector2 customMethodV2_;
  AnimCustomMethodFloat customMethodFloat_;

  std::string gameObjectName;
  // A tag callers give tweens they want to ask about (AnimSystem::IsPlaying); empty for none.
  std::string id_;
  std::vector<engine::Handle<engine::Graphic>> graphicList_Image_;
  std::vector<engine::Handle<engine::SpriteRenderer>> animObjectList_Sprite_;
  std::vector<engine::Handle<engine::WorldText>> animObjectList_TextMeshList_;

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
