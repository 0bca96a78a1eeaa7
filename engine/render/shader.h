#pragma once
// The shaders a material can be made from, by name. Each names the properties it reads,
// with their defaults, and what it does to the element it draws:
//
//   "UI/Default"            the element as it is
//   "UI/Guide/RectGuide"    the element's colour over it, except a rectangle (centre
//                           "_Center", half sizes "_SliderX" and "_SliderY", corner radius
//                           "_Corner") that stays clear, fading out over "_Feather"
//                           around it
//   "UI/Guide/CircleGuide"  the same with a circle (centre "_Center", radius "_Slider")
//
// Lengths and points are in the units of the element's canvas, measured from the
// canvas's centre.
#include <map>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

enum class HoleShape { None, Rectangle, Circle };

class Shader {
 public:
  // None for a name no shader has.
  static const Shader* Find(std::string_view name);

  const std::string& name() const { return name_; }
  HoleShape hole() const { return hole_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }

  Shader(std::string name, HoleShape hole, std::map<std::string, float, std::less<>> floats,
         std::map<std::string, Vector4, std::less<>> vectors)
      : name_(std::move(name)), hole_(hole), floats_(std::move(floats)), vectors_(std::move(vectors)) {}

 private:
  std::string name_;
  HoleShape hole_;
  std::map<std::string, float, std::less<>> floats_;    // property defaults
  std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
