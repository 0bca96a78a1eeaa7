/*
 * Keeps, for each layer, a current state and possibly a next one, each with its own running time.
 * Play and CrossFade set these slots, Advance moves their times and ends fades, and the info
 * getters turn them into names and normalised times. States must be added before they can be
 * played, either through AddState or from the "layers" parameter.
 */
#include "engine/figures/animator.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/params.h"
#include "engine/time.h"

namespace engine {

// Adding to layer 2 first also makes empty layers 0 and 1. A length of zero or less becomes 1,
// because Info divides by it.
void Animator::AddState(int layer, std::string name, float length) {
  if (layer < 0) return;
  if (static_cast<std::size_t>(layer) >= layers_.size()) layers_.resize(static_cast<std::size_t>(layer) + 1);
  Layer& target = layers_[static_cast<std::size_t>(layer)];
  target.states.push_back({std::move(name), length > 0 ? length : 1.0f});
  if (target.current.state < 0) target.current = {0, 0};
}

// With two states of the same name the first one added is found.
int Animator::Find(const Layer& layer, std::string_view name) const {
  for (std::size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const Animator::Layer* Animator::LayerAt(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return nullptr;
  return &layers_[static_cast<std::size_t>(layer)];
}

void Animator::Play(std::string_view name, int layer) {
  const Layer* found = LayerAt(layer);
  const int state = found ? Find(*found, name) : -1;
  if (state < 0) {
    Log::Warning("Animator: no state \"" + std::string(name) + "\" on layer " + std::to_string(layer));
    return;
  }
  // A found state proves that the layer exists, so it can be indexed without another check.
  Layer& target = layers_[static_cast<std::size_t>(layer)];
  target.current = {state, 0};
  // Drops a running fade, which would otherwise replace this state when it ended.
  target.next = {};
  target.fadeTime = target.fadeLength = 0;
}

void Animator::CrossFade(std::string_view name, float seconds, int layer) {
  const Layer* found = LayerAt(layer);
  const int state = found ? Find(*found, name) : -1;
  if (state < 0) {
    Log::Warning("Animator: no state \"" + std::string(name) + "\" on layer " + std::to_string(layer));
    return;
  }
  if (seconds <= 0) {
    Play(name, layer);
    return;
  }
  Layer& target = layers_[static_cast<std::size_t>(layer)];
  // A fade started during another one replaces its target and counts from zero, while the current
  // state plays on.
  target.next = {state, 0};
  target.fadeTime = 0;
  target.fadeLength = seconds;
}

AnimatorStateInfo Animator::Info(const Layer& layer, const Playing& playing) const {
  if (playing.state < 0) return {};
  const State& state = layer.states[static_cast<std::size_t>(playing.state)];
  // Not wrapped: 0.9 seconds into a state of 0.6 gives 1.5.
  return {state.name, playing.time / state.length, state.length};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const Layer* found = LayerAt(layer);
  return found ? Info(*found, found->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const Layer* found = LayerAt(layer);
  return found ? Info(*found, found->next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  const Layer* found = LayerAt(layer);
  return found != nullptr && found->next.state >= 0;
}

void Animator::Configure(const Params& params) {
  Component::Configure(params);
  speed = params.value("speed", speed);
  const nlohmann::json* layers = params.raw("layers");
  if (layers == nullptr) return;
  if (!layers->is_array()) {
    params.Error("layers", "must be a list of layers");
    return;
  }
  for (std::size_t i = 0; i < layers->size(); ++i) {
    const nlohmann::json& layer = (*layers)[i];
    const nlohmann::json* states = layer.is_object() && layer.contains("states") ? &layer["states"] : nullptr;
    if (states == nullptr || !states->is_object()) {
      // A bad layer is skipped but keeps its index, so the layers after it do not move down.
      params.Error("layers", "a layer needs \"states\": {name: seconds}");
      continue;
    }
    // nlohmann::json goes through object keys in sorted order, not file order. With "Idle" and
    // "Bow", Bow is added first and is the starting state unless "default" names another.
    for (const auto& [name, length] : states->items()) {
      if (!length.is_number()) {
        params.Error("layers", "the length of \"" + name + "\" must be a number of seconds");
        continue;
      }
      AddState(static_cast<int>(i), name, length.get<float>());
    }
    if (layer.contains("default") && layer["default"].is_string()) Play(layer["default"].get<std::string>(), static_cast<int>(i));
  }
}

// Speed scales fades as well as states: at speed 2 a fade of 0.5 seconds is over in 0.25.
void Animator::Update() { Advance(Time::deltaTime() * speed); }

void Animator::Advance(float seconds) {
  for (Layer& layer : layers_) {
    if (layer.current.state >= 0) layer.current.time += seconds;
    if (layer.next.state < 0) continue;
    layer.next.time += seconds;
    layer.fadeTime += seconds;
    if (layer.fadeTime >= layer.fadeLength) {
      // The new state keeps the time it gathered during the fade, so it does not jump back to its
      // start.
      layer.current = layer.next;
      layer.next = {};
      layer.fadeTime = layer.fadeLength = 0;
    }
  }
}

}  // namespace engine
