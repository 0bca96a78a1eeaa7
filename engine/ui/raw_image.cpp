#include "engine/ui/raw_image.h"

#include <nlohmann/json.hpp>

#include "engine/ui/ui_json.h"

namespace engine {

void RawImage::Configure(const nlohmann::json& params) {
  Graphic::Configure(params);
  texture_ = ui_json::ReadString(params, "texture", texture_);
  if (const auto uv = params.find("uvRect"); uv != params.end()) {
    if (uv->is_array() && uv->size() == 4 && (*uv)[0].is_number() && (*uv)[1].is_number() && (*uv)[2].is_number() &&
        (*uv)[3].is_number())
      uvRect_ = {(*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(), (*uv)[3].get<float>()};
    else
      Log::Error("\"uvRect\" must be four numbers, not " + uv->dump());
  }
}

void RawImage::setTexture(std::string texture) { Restyle(texture_, std::move(texture)); }
void RawImage::setUvRect(Rect rect) { Restyle(uvRect_, rect); }

}  // namespace engine
