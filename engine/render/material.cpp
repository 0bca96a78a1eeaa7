/*
 * Keeps the values set on a material apart from the defaults its shader declares. Setters go
 * through Write, which refuses undeclared names; getters go through Read, which falls back to the
 * shader's default. FromJson checks each entry against the same declarations before it uses the
 * setters.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

template <class T>
void Write(std::map<std::string, T, std::less<>>& set, const std::map<std::string, T, std::less<>>& declared,
           const std::string& shader, const char* kind, std::string_view name, T value) {
  // The maps compare with std::less<>, so a string_view is looked up without building a string.
  if (!declared.contains(name)) {
    Log::Error("shader \"" + shader + "\" has no " + kind + " property \"" + std::string(name) + "\"");
    return;
  }
  set.insert_or_assign(std::string(name), value);
}

template <class T>
T Read(const std::map<std::string, T, std::less<>>& set, const std::map<std::string, T, std::less<>>& defaults,
       std::string_view name) {
  if (const auto it = set.find(name); it != set.end()) return it->second;
  if (const auto it = defaults.find(name); it != defaults.end()) return it->second;
  // Reached for a name the shader does not declare and that has no set value: a float then reads
  // as 0, with no log entry.
  return T{};
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  const Shader* shader = Shader::Find(shaderName);
  if (!shader) Log::Error("no shader \"" + std::string(shaderName) + "\"");
  return shader ? std::make_shared<Material>(*shader) : nullptr;
}

// Only a missing or unknown shader ends in null. A bad property is reported and skipped, and the
// rest of the material is still built.
std::shared_ptr<Material> Material::FromJson(const nlohmann::json& description,
                                             const std::function<void(const std::string&)>& fault) {
  if (!description.is_object() || !description.contains("shader") || !description["shader"].is_string()) {
    fault("a material needs a \"shader\" name, not " + description.dump());
    return nullptr;
  }
  const std::string shaderName = description["shader"].get<std::string>();
  const Shader* shader = Shader::Find(shaderName);
  if (!shader) {
    fault("no shader \"" + shaderName + "\"");
    return nullptr;
  }
  auto material = std::make_shared<Material>(*shader);
  for (const auto& [key, value] : description.items()) {
    if (key == "shader") continue;
    Vector4 v;
    float* parts[] = {&v.x, &v.y, &v.z, &v.w};
    const bool numbers = value.is_array() && value.size() >= 2 && value.size() <= 4 &&
                         std::all_of(value.begin(), value.end(), [](const auto& n) { return n.is_number(); });
    if (value.is_number() && shader->floats().contains(key)) {
      material->SetFloat(key, value.get<float>());
    } else if (numbers && shader->vectors().contains(key)) {
      // [10, 20] sets x and y; the parts left out keep the value v starts with.
      for (size_t i = 0; i < value.size(); ++i) *parts[i] = value[i].get<float>();
      material->SetVector(key, v);
    } else if (!material->HasProperty(key)) {
      fault("shader \"" + shaderName + "\" has no property \"" + key + "\"");
    } else {
      // The name is declared here, so it is the value that has the wrong form, such as a string or
      // an array of five numbers.
      fault("material property \"" + key + "\" must be " +
            (shader->floats().contains(key) ? "a number" : "2 to 4 numbers") + ", not " + value.dump());
    }
  }
  return material;
}

bool Material::HasProperty(std::string_view name) const {
  return shader_->floats().contains(name) || shader_->vectors().contains(name);
}

void Material::SetFloat(std::string_view name, float value) {
  Write(floats_, shader_->floats(), shader_->name(), "float", name, value);
}

float Material::GetFloat(std::string_view name) const { return Read(floats_, shader_->floats(), name); }

void Material::SetVector(std::string_view name, Vector4 value) {
  Write(vectors_, shader_->vectors(), shader_->name(), "vector", name, value);
}

Vector4 Material::GetVector(std::string_view name) const { return Read(vectors_, shader_->vectors(), name); }

void Material::setShader(const Shader& shader) {
  // Changed first, because HasProperty below asks the shader this points to. The material holds
  // only the pointer, so the shader must outlive it.
  shader_ = &shader;
  std::erase_if(floats_, [this](const auto& entry) { return !HasProperty(entry.first); });
  std::erase_if(vectors_, [this](const auto& entry) { return !HasProperty(entry.first); });
}

}  // namespace engine
