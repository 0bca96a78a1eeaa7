#pragma once
// A figure at one moment: where each bone stands after its animations, and the parts
// placed on them, in drawing order, in the figure's pixels (y up, feet at the origin).
#include <array>
#include <string>
#include <vector>

#include "engine/figures/figure_look.h"
#include "engine/math.h"

namespace engine {

class Body;
struct BodyAnimation;
struct Sprite;

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 operator*(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
  }
  // The map taking (0, 0), (1, 0) and (0, 1) to these three points.
  static Affine2 Through(Vector2 origin, Vector2 xAxisEnd, Vector2 yAxisEnd) {
    return {xAxisEnd.x - origin.x, xAxisEnd.y - origin.y, yAxisEnd.x - origin.x, yAxisEnd.y - origin.y, origin.x, origin.y};
  }
};

// One animation as it applies now: how far through its run (0..1).
struct PlayedAnimation {
  const BodyAnimation* animation = nullptr;
  float phase = 0;
};

struct Pose {
  std::vector<Affine2> bones;  // figure pixels from each bone's own space
  std::string view;
  const BodyAnimation* last = nullptr;  // the animation applied last, which picks the view and the shown parts
};

// The animations in order; a later one replaces what an earlier one keys. Without any,
// the body stands at rest in its first view ("front" when it has one).
Pose EvaluatePose(const Body& body, const std::vector<PlayedAnimation>& played);

struct FigurePiece {
  const Sprite* sprite = nullptr;
  Color tint;
  std::array<Vector2, 4> corners{};  // the image's lower left, upper left, upper right, lower right
};

// A part the pose shows and the look it shows in.
struct ChosenPiece {
  const PartLook* look = nullptr;
  int bone = 0;
};

// The parts the pose's view shows, farthest first, each in its own look or in the
// attachment `worn` names for it. It holds while the view, the last animation and what
// is worn stay the same, so that a figure chooses again only when one of them changes.
std::vector<ChosenPiece> ChoosePieces(const FigureLook& look, const Pose& pose, const Attachments& worn);
// The chosen parts on the pose's bones.
std::vector<FigurePiece> PlaceChosen(const std::vector<ChosenPiece>& chosen, const Pose& pose);

}  // namespace engine
