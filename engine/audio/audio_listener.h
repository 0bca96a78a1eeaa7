#pragma once
// The ear of the scene. The master volume belongs to the listener class, not to one
// component: it stays when listeners come and go.
#include "engine/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static float volume();
  static void setVolume(float volume);  // clamped to 0..1
};

}  // namespace engine
