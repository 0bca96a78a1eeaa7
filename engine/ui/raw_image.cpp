/*
 * Reads the texture name and the part to show; a missing "texture" keeps the present name.
 */
#include "engine/ui/raw_image.h"

#include <nlohmann/json.hpp>

#include "engine/params.h"

namespace engine {

void RawImage::Configure(const Params& params) {
  Graphic::Configure(params);
  texture_ = params.value("texture", texture_);
  if (float uv[4]; params.numbers("uvRect", uv)) uvRect_ = {uv[0], uv[1], uv[2], uv[3]};
}

}  // namespace engine
