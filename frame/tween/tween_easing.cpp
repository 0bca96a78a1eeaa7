/*
 * Maps a play's elapsed time to a value by picking one curve function and evaluating it once. Ease
 * turns the end value into a change c = e - b, CurveOf turns the type into a function pointer, and
 * the curve returns b plus its share of c. Nothing is remembered between calls, so t may jump or
 * run backwards. Only Linear clamps t; for the other curves the caller has to keep it between 0
 * and d.
 */
#include "frame/tween/tween_easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Every curve below is written for start b, change c, time t and duration d.
using Curve = float (*)(float t, float b, float c, float d);

// Sets how far the Back curves overshoot; at this value InBack dips about 10% of c behind b before
// it moves forward.
constexpr float kBack = 1.70158f;
constexpr double kPi = std::numbers::pi;

float Pow(float x, double k) { return static_cast<float>(std::pow(static_cast<double>(x), k)); }
float Sin(double x) { return static_cast<float>(std::sin(x)); }
float Cos(double x) { return static_cast<float>(std::cos(x)); }

// Clamping makes a late frame land on the end: t = 0.6 with d = 0.5 gives 1.2, held to 1, hence b
// + c.
float Linear(float t, float b, float c, float d) { return b + c * std::clamp(t / d, 0.0f, 1.0f); }

template <int K>
float InPower(float t, float b, float c, float d) {
  return b + c * Pow(t / d, K);
}
float OutQuad(float t, float b, float c, float d) {
  const float p = t / d;
  // p * (p - 2) runs from 0 down to -1, so subtracting it climbs: p = 0.5 gives -0.75, hence b +
  // 0.75c.
  return b - c * p * (p - 2);
}
// Needs an odd K: t / d - 1 runs from -1 to 0, and an odd power keeps that sign. An even power
// needs the flipped form of OutQuart.
template <int K>
float OutOddPower(float t, float b, float c, float d) {
  return b + c * (Pow(t / d - 1, K) + 1);
}
float OutQuart(float t, float b, float c, float d) { return b - c * (Pow(t / d - 1, 4) - 1); }
float InOutQuad(float t, float b, float c, float d) {
  // q runs from 0 to 2, so q < 1 is the first half. Both branches give b + c / 2 at q = 1, which
  // is where they join.
  const float q = 2 * t / d;
  if (q < 1) return b + c / 2 * Pow(q, 2);
  return b - c / 2 * ((q - 1) * (q - 3) - 1);
}
template <int K>
float InOutOddPower(float t, float b, float c, float d) {
  const float q = 2 * t / d;
  if (q < 1) return b + c / 2 * Pow(q, K);
  return b + c / 2 * (Pow(q - 2, K) + 2);
}
float InOutQuart(float t, float b, float c, float d) {
  const float q = 2 * t / d;
  if (q < 1) return b + c / 2 * Pow(q, 4);
  return b - c / 2 * (Pow(q - 2, 4) - 2);
}

float InSine(float t, float b, float c, float d) { return b + c - c * Cos(t / d * (kPi / 2)); }
float OutSine(float t, float b, float c, float d) { return b + c * Sin(t / d * (kPi / 2)); }
float InOutSine(float t, float b, float c, float d) { return b - c / 2 * (Cos(kPi * (t / d)) - 1); }

float InExpo(float t, float b, float c, float d) {
  // 2^-10 is about 0.00098 rather than 0, so t = 0 is answered exactly and the 0.001 offset keeps
  // the values after it close to b.
  if (t == 0) return b;
  return b + c * Pow(2, 10 * (t / d - 1)) - c * 0.001f;
}
float OutExpo(float t, float b, float c, float d) {
  // The power never reaches 0, so the end is returned exactly; the factor 1.001 lifts the values
  // just before it towards b + c.
  if (t == d) return b + c;
  return b + c * 1.001f * (1 - Pow(2, -10 * t / d));
}
float InOutExpo(float t, float b, float c, float d) {
  if (t == 0) return b;
  if (t == d) return b + c;
  const float q = 2 * t / d;
  if (q < 1) return b + c / 2 * Pow(2, 10 * (q - 1)) - c * 0.0005f;
  return b + c / 2 * 1.0005f * (2 - Pow(2, -10 * (q - 1)));
}

float InBack(float t, float b, float c, float d) {
  const float p = t / d;
  return b + c * Pow(p, 2) * ((kBack + 1) * p - kBack);
}
float OutBack(float t, float b, float c, float d) {
  const float p = t / d - 1;
  return b + c * (Pow(p, 2) * ((kBack + 1) * p + kBack) + 1);
}
float InOutBack(float t, float b, float c, float d) {
  // Each half scales its swing by c / 2, so the overshoot constant is raised to keep the dip
  // visible against the whole change.
  const float s = kBack * 1.525f;
  const float q = 2 * t / d;
  if (q < 1) return b + c / 2 * (Pow(q, 2) * ((s + 1) * q - s));
  const float r = q - 2;
  return b + c / 2 * (Pow(r, 2) * ((s + 1) * r + s) + 2);
}

// Four parabolas of equal steepness, each shifted to its own bounce. p = 0.5 falls in the second,
// becomes about -0.045 after the shift and gives 0.0156 + 0.75, about 0.766 of c.
float OutBounce(float t, float b, float c, float d) {
  float p = t / d;
  constexpr float k = 7.5625f;
  if (p < 1 / 2.75f) return b + c * (k * Pow(p, 2));
  if (p < 2 / 2.75f) {
    p -= 1.5f / 2.75f;
    return b + c * (k * Pow(p, 2) + 0.75f);
  }
  if (p < 2.5f / 2.75f) {
    p -= 2.25f / 2.75f;
    return b + c * (k * Pow(p, 2) + 0.9375f);
  }
  p -= 2.625f / 2.75f;
  return b + c * (k * Pow(p, 2) + 0.984375f);
}
// OutBounce run backwards in time and taken from the full change; it gets start 0 because b is
// added outside.
float InBounce(float t, float b, float c, float d) { return b + c - OutBounce(d - t, 0, c, d); }
float InOutBounce(float t, float b, float c, float d) {
  if (t < d / 2) return b + InBounce(2 * t, 0, c, d) * 0.5f;
  return b + c / 2 + OutBounce(2 * t - d, 0, c, d) * 0.5f;
}

// The Out curve over the first half of the change, then the In curve over the second.
template <Curve Out, Curve In>
float OutIn(float t, float b, float c, float d) {
  // Doubling t gives each half a full run of d: at t = 0.75d the In curve sees 0.5d and starts
  // from b + c / 2.
  if (t < d / 2) return Out(2 * t, b, c / 2, d);
  return In(2 * t - d, b + c / 2, c / 2, d);
}

Curve CurveOf(InterpType type) {
  // Without a default label, a compiler can warn when a new InterpType has no case here.
  switch (type) {
    case InterpType::Default:
    case InterpType::Linear: return Linear;
    case InterpType::InBack: return InBack;
    case InterpType::OutBack: return OutBack;
    case InterpType::InOutBack: return InOutBack;
    case InterpType::OutInBack: return OutIn<OutBack, InBack>;
    case InterpType::InQuad: return InPower<2>;
    case InterpType::OutQuad: return OutQuad;
    case InterpType::InoutQuad: return InOutQuad;
    case InterpType::InCubic: return InPower<3>;
    case InterpType::OutCubic: return OutOddPower<3>;
    case InterpType::InoutCubic: return InOutOddPower<3>;
    case InterpType::OutInCubic: return OutIn<OutOddPower<3>, InPower<3>>;
    case InterpType::InQuart: return InPower<4>;
    case InterpType::OutQuart: return OutQuart;
    case InterpType::InOutQuart: return InOutQuart;
    case InterpType::OutInQuart: return OutIn<OutQuart, InPower<4>>;
    case InterpType::InQuint: return InPower<5>;
    case InterpType::OutQuint: return OutOddPower<5>;
    case InterpType::InOutQuint: return InOutOddPower<5>;
    case InterpType::OutInQuint: return OutIn<OutOddPower<5>, InPower<5>>;
    case InterpType::InSine: return InSine;
    case InterpType::OutSine: return OutSine;
    case InterpType::InOutSine: return InOutSine;
    case InterpType::OutInSine: return OutIn<OutSine, InSine>;
    case InterpType::InExpo: return InExpo;
    case InterpType::OutExpo: return OutExpo;
    case InterpType::InOutExpo: return InOutExpo;
    case InterpType::OutInExpo: return OutIn<OutExpo, InExpo>;
    case InterpType::OutBounce: return OutBounce;
    case InterpType::InBounce: return InBounce;
    case InterpType::InOutBounce: return InOutBounce;
    case InterpType::OutInBounce: return OutIn<OutBounce, InBounce>;
  }
  return Linear;  // a number outside the list eases linearly
}

}  // namespace

// The change is signed, so falling tweens need no special case: b = 10 and e = 4 give c = -6, and
// InQuad at half time returns 10 - 6 * 0.25 = 8.5.
float Ease(InterpType type, float b, float e, float t, float d) { return CurveOf(type)(t, b, e - b, d); }
