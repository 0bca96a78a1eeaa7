#pragma once
// A state machine of named animation states per layer, driven by the game clock: each
// layer plays one state, and a cross-fade runs the next state alongside until the fade's
// time is over. Normalised time is the time in a state divided by its length; it keeps
// growing past 1 as a looping state repeats.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // empty for none
  float normalizedTime = 0;
  float length = 0;
  bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

class Animator : public Component {
 public:
  float speed = 1;

  // A state of `length` seconds on the layer (layers are made as needed); the first state
  // of a layer is where it starts.
  void AddState(int layer, std::string name, float length);
  // Switches at once, from the state's start.
  void Play(std::string_view name, int layer = 0);
  // Runs `name` alongside the current state for `seconds`, then makes it current. An
  // unknown state is logged and changes nothing.
  void CrossFade(std::string_view name, float seconds, int layer = 0);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a cross-fade is heading for; empty outside a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // "layers": [ { "states": { "Idle": 1.0, "Bow": 0.6 }, "default": "Idle" }, ... ]
  void Configure(const Params& params) override;
  void Update() override;
  // Advances every layer by `seconds` of state time.
  void Advance(float seconds);

 private:
  struct State {
    std::string name;
    float length = 1;
  };
  struct Playing {
    int state = -1;
    float time = 0;
  };
  struct Layer {
    std::vector<State> states;
    Playing current;
    Playing next;
    float fadeTime = 0;
    float fadeLength = 0;
  };
  int Find(const Layer& layer, std::string_view name) const;
  AnimatorStateInfo Info(const Layer& layer, const Playing& playing) const;
  const Layer* LayerAt(int layer) const;

  std::vector<Layer> layers_;
};

}  // namespace engine
