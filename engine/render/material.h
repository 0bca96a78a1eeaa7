#pragma once
// A material: a shader and the values of its properties, set at run time. A property
// the shader does not have is refused (logged); one never set reads as the shader's
// default.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

class Shader;

class Material {
 public:
  explicit Material(const Shader& shader) : shader_(&shader) {}
  // None (logged) when no shader has that name.
  static std::shared_ptr<Material> Create(std::string_view shaderName);
  // From a template: { "shader": "UI/Guide/CircleGuide", "_Center": [x, y], "_Slider": 120 }.
  // What is wrong goes to `fault`; a material without its shader is none.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& description,
                                            const std::function<void(const std::string&)>& fault);

  const Shader& shader() const { return *shader_; }
  // Values set for properties the new shader lacks are dropped.
  void setShader(const Shader& shader);
  bool HasProperty(std::string_view name) const;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  Vector4 GetVector(std::string_view name) const;

 private:
  const Shader* shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
