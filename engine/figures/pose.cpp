/*
 * Computes a figure's pose and the image quads drawn for it. EvaluatePose samples the animations
 * into one local transform per bone and chains these down the skeleton; ChoosePieces picks the
 * visible looks from the pose's view and last animation; PlaceChosen puts their corners on the
 * posed bones. The chosen pieces point into the FigureLook, which must outlive them.
 */
#include "engine/figures/pose.h"

#include <cmath>

#include "engine/figures/body.h"
#include "engine/figures/figure_look.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

struct Local {
  Vector2 at;
  float rotation = 0;
  Vector2 scale{1, 1};
};

// Scales first, then rotates, then moves. With scale (2, 1), rotation 90 and place (0, 70), the
// point (1, 0) becomes (2, 0), then (0, 2), then (0, 72).
Affine2 Compose(const Local& l) {
  const float r = l.rotation * kDeg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * l.scale.x, sn * l.scale.x, -sn * l.scale.y, cs * l.scale.y, l.at.x, l.at.y};
}

}  // namespace

Pose EvaluatePose(const Body& body, const std::vector<PlayedAnimation>& played) {
  const auto& bones = body.bones();
  std::vector<Local> locals(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) locals[i] = {bones[i].at, bones[i].rotation, bones[i].scale};
  Pose pose;
  pose.view = body.restingView();
  for (const PlayedAnimation& p : played) {
    if (!p.animation) continue;
    pose.last = p.animation;
    // An animation naming no view returns to the resting view, even if an earlier one chose
    // another.
    pose.view = p.animation->view.empty() ? body.restingView() : p.animation->view;
    const Easing easing = p.animation->easing;
    for (const auto& [index, motion] : p.animation->bones) {
      const Bone& rest = bones[static_cast<size_t>(index)];
      Local& l = locals[static_cast<size_t>(index)];
      if (motion.offset) {
        const auto v = motion.offset->Sample(p.phase, easing);
        l.at = rest.at + Vector2{v[0], v[1]};
      }
      // Measured from rest, not from the current local value, so animations do not add up: with 10
      // degrees at rest, keys of 20 and then 5 give 15.
      if (motion.rotate) l.rotation = rest.rotation + motion.rotate->Sample(p.phase, easing)[0];
      if (motion.scale) {
        const auto v = motion.scale->Sample(p.phase, easing);
        l.scale = {rest.scale.x * v[0], rest.scale.y * v[1]};
      }
    }
  }
  pose.bones.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const Affine2 own = Compose(locals[i]);
    // Parents stand before their children in the list, so the parent's transform is already
    // finished here.
    pose.bones[i] = bones[i].parent < 0 ? own : pose.bones[static_cast<size_t>(bones[i].parent)] * own;
  }
  return pose;
}

std::vector<ChosenPiece> ChoosePieces(const FigureLook& look, const Pose& pose, const Attachments& worn) {
  std::vector<ChosenPiece> chosen;
  const Body& body = *look.body;
  for (const std::string& name : body.View(pose.view)) {
    const bool hidden = body.hidden().contains(name);
    const bool shown = pose.last && pose.last->show.contains(name);
    // Hiding wins when the last animation both shows and hides a part.
    if ((hidden && !shown) || (pose.last && pose.last->hide.contains(name))) continue;
    const auto part = look.parts.find(name);
    if (part == look.parts.end()) continue;
    const auto wearing = worn.find(name);
    const auto looks = part->second.attachments.find(wearing == worn.end() ? name : wearing->second);
    // A worn name the part does not have leaves the part undrawn; its own look does not step in.
    if (looks == part->second.attachments.end()) continue;
    const PartLook* in = looks->second.In(pose.view);
    if (in) chosen.push_back({in, part->second.bone});
  }
  return chosen;
}

std::vector<FigurePiece> PlaceChosen(const std::vector<ChosenPiece>& chosen, const Pose& pose) {
  std::vector<FigurePiece> pieces;
  pieces.reserve(chosen.size());
  for (const ChosenPiece& piece : chosen) {
    const PartLook* in = piece.look;
    const Affine2& bone = pose.bones[static_cast<size_t>(piece.bone)];
    const Vector2 size = in->sprite->size;
    // Image pixels from the upper left, y down, to bone space, y up, the pivot on the bone.
    const float left = -in->pivot.x, right = size.x - in->pivot.x;
    // An 80 by 100 image with pivot (40, 76) spans -40 to 40 across and -24 to 76 upwards.
    const float top = in->pivot.y, bottom = in->pivot.y - size.y;
    pieces.push_back({in->sprite.get(), in->tint,
                      {bone * Vector2{left, bottom}, bone * Vector2{left, top}, bone * Vector2{right, top},
                       bone * Vector2{right, bottom}}});
  }
  return pieces;
}

}  // namespace engine
