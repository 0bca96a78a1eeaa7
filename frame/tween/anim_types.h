#pragma once
// The vocabularies of the value tweens and the argument and receiver types they take.
#include <any>
#include <functional>
#include <vector>

#include "engine/math.h"

enum class AnimType {
  LocalPosition = 0,
  Position = 1,
  LocalScale = 2,
  LocalRotate = 3,
  Rotate = 4,
  LocalRotation = 5,
  Rotation = 6,
  Color = 7,
  Alpha = 8,
  GLUI_Color = 9,
  GLUI_Alpha = 10,
  GLUI_AnchoredPosition = 11,
  GLUI_SizeDetal = 12,
  Custom_Vector4 = 13,
  Custom_Vector3 = 14,
  Custom_Vector2 = 15,
  Custom_Float = 16,
  Blink = 17,
};

enum class InterpType {
  Default = 0,
  Linear = 1,
  InBack = 2,
  OutBack = 3,
  InOutBack = 4,
  OutInBack = 5,
  InQuad = 6,
  OutQuad = 7,
  InoutQuad = 8,
  InCubic = 9,
  OutCubic = 10,
  InoutCubic = 11,
  OutInCubic = 12,
  InQuart = 13,
  OutQuart = 14,
  InOutQuart = 15,
  OutInQuart = 16,
  InQuint = 17,
  OutQuint = 18,
  InOutQuint = 19,
  OutInQuint = 20,
  InSine = 21,
  OutSine = 22,
  InOutSine = 23,
  OutInSine = 24,
  InExpo = 25,
  OutExpo = 26,
  InOutExpo = 27,
  OutInExpo = 28,
  OutBounce = 29,
  InBounce = 30,
  InOutBounce = 31,
  OutInBounce = 32,
};

enum class RepeatType { Once = 0, Loop = 1, PingPang = 2 };

// Line, or a Bézier path with one (Bezier2) or two (Bezier3) control points.
enum class PathType { Line = 0, Bezier2 = 1, Bezier3 = 2 };

// The keys of a parameter table (AnimSystem::AnimParamHash).
enum class AnimParamType {
  GameObj = 0,
  FromV3 = 1,
  FromV2 = 2,
  FromFloat = 3,
  FromColor = 4,
  ToV3 = 5,
  ToV2 = 6,
  ToFloat = 7,
  ToColor = 8,
  DelayTime = 9,
  AnimType = 10,
  Time = 11,
  InteType = 12,
  IsIgnoreTimeScale = 13,
  PathType = 14,
  V3Control = 15,
  floatControl = 16,
  IsIncludeChild = 17,
  IsLocal = 18,
  RepeatType = 19,
  RepeatCount = 20,
  CustomMethodV3 = 21,
  CustomMethodV2 = 22,
  CustomMethodFloat = 23,
  Space = 24,
  CallBack = 25,
  CallBackParams = 26,
};

// The finished callback's argument: the tween's parameter array, values of any type.
using AnimParameter = std::vector<std::any>;
using AnimCallBack = std::function<void(const AnimParameter& arg)>;
using AnimCustomMethodFloat = std::function<void(float data)>;
using AnimCustomMethodVector2 = std::function<void(engine::Vector2 data)>;
using AnimCustomMethodVector3 = std::function<void(engine::Vector3 data)>;
using AnimCustomMethodVector4 = std::function<void(engine::Vector4 data)>;
