/*
 * Reads a list of skeleton names from the parameters and dresses the Entity on the same object in
 * one of them, front and back alike.
 */
#include "simulation/figures/figure_looks.h"

#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/skeleton_animation.h"
#include "simulation/figures/entity.h"

void FigureLooks::Configure(const engine::Params& params) {
  looks_.clear();
  const nlohmann::json* looks = params.raw("looks");
  if (!looks) return;
  if (!looks->is_array()) return params.Error("looks", "must be a list of skeleton names, not " + looks->dump());
  for (const nlohmann::json& look : *looks) {
    if (!look.is_string() || look.get<std::string>().empty()) return params.Error("looks", "holds " + look.dump() + ", not a skeleton name");
    looks_.push_back(look.get<std::string>());
  }
}

void FigureLooks::Wear(size_t index) {
  if (looks_.empty()) return;
  // The index wraps: with three looks, index 4 wears look 1.
  const std::string& look = looks_[index % looks_.size()];
  auto* figure = gameObject().GetComponent<Entity>();
  if (!figure) return;
  for (engine::SkeletonAnimation* skeleton : {figure->animator_.get(), figure->animator_back_.get()}) {
    if (!skeleton || skeleton->skeletonName() == look) continue;
    // The animation name is read before the skeleton changes, then started again on track 0,
    // always looping. An idle skeleton stays idle.
    const std::string playing = skeleton->CurrentAnimation(0);
    skeleton->setSkeletonName(look);
    if (!playing.empty()) skeleton->SetAnimation(0, playing, true);
  }
}
