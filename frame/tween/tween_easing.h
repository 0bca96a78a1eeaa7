#pragma once
// The easing curves of the value tweens: one component from b to e at time t of a play
// lasting d (d > 0). Single precision, with powers, sines and cosines taken in double
// precision and rounded back, so values match the curves' published tables.
#include "frame/tween/anim_types.h"

float Ease(InterpType type, float b, float e, float t, float d);
