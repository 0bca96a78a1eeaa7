#include "engine/render/shader.h"

#include <array>


namespace engine {
namespace {

// The overlay's soft edge and the rounding of its rectangle, in canvas units: wide enough
// to read as light falling off, narrow enough not to hide what the hole shows.
constexpr float kFeather = 28;
constexpr float kCorner = 18;

const std::array<Shader, 3>& All() {
  static const std::array<Shader, 3> shaders{
      Shader("UI/Default", HoleShape::None, {}, {}),
      Shader("UI/Guide/RectGuide", HoleShape::Rectangle,
             {{"_SliderX", 0}, {"_SliderY", 0}, {"_Corner", kCorner}, {"_Feather", kFeather}}, {{"_Center", {}}}),
      Shader("UI/Guide/CircleGuide", HoleShape::Circle, {{"_Slider", 0}, {"_Feather", kFeather}}, {{"_Center", {}}}),
  };
  return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& shader : All())
    if (shader.name() == name) return &shader;
  return nullptr;
}

}  // namespace engine
