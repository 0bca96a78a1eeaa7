#pragma once
// Something that hands out a picture that changes over time, such as a video's current
// frame. The picture is made when it is asked for, so that a host that never draws it
// never pays for it.
#include "engine/texture/texture2d.h"

namespace engine {

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The picture to show now; null when there is none. Its revision() changes whenever
  // its pixels do.
  virtual const Texture2D* Picture() = 0;
};

}  // namespace engine
