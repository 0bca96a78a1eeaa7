#include "engine/harness.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <typeinfo>

#include "engine/clock.h"
#include "engine/component_registry.h"
#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float kReferenceWidth = 1080.0f, kReferenceHeight = 1920.0f;

std::map<std::string, Harness::Command>& Commands() {
  static std::map<std::string, Harness::Command> commands;
  return commands;
}

std::string TypeName(const Component& c) {
  std::string text = ComponentRegistry::Demangled(typeid(c));
  if (text.rfind("engine::", 0) == 0) text = text.substr(8);
  return text;
}

void DumpObject(const GameObject& o, int depth, std::string& out) {
  const Vector3 p = o.transform().localPosition();
  out += fmt::format("{:{}}{}{} layer={} pos=({:g},{:g},{:g})", "", depth * 2, o.name(),
                     o.activeSelf() ? "" : " (inactive)", o.layer(), p.x, p.y, p.z);
  if (!o.components().empty()) {
    out += " [";
    for (size_t i = 0; i < o.components().size(); ++i)
      out += (i ? ", " : "") + TypeName(*o.components()[i]);
    out += "]";
  }
  out += "\n";
  for (const auto& child : o.children()) DumpObject(*child, depth + 1, out);
}

bool ParseFloat(const std::string& s, float& out) {
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

bool ParseInt(const std::string& s, int& out) {
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool Floats(const std::vector<std::string>& args, size_t count, std::vector<float>& out, std::string& error) {
  if (args.size() != count) {
    error = fmt::format("expects {} numbers", count);
    return false;
  }
  out.resize(count);
  for (size_t i = 0; i < count; ++i)
    if (!ParseFloat(args[i], out[i])) {
      error = "not a number: " + args[i];
      return false;
    }
  return true;
}

bool OnOff(const std::vector<std::string>& args, bool& out, std::string& error) {
  if (args.size() == 1 && (args[0] == "on" || args[0] == "off")) {
    out = args[0] == "on";
    return true;
  }
  error = "expects on or off";
  return false;
}

void AddBuiltInCommands() {
  auto& c = Commands();
  if (c.contains("frames")) return;
  c["frames"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    int n = 0;
    if (args.size() != 1 || !ParseInt(args[0], n) || n < 0) {
      error = "expects a frame count";
      return false;
    }
    h.Frames(n);
    return true;
  };
  c["seconds"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    std::vector<float> v;
    if (!Floats(args, 1, v, error) || v[0] < 0) return error = error.empty() ? "expects seconds" : error, false;
    h.Seconds(v[0]);
    return true;
  };
  c["clock"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    float s = 0;
    if (args.size() != 1 || args[0].empty() || args[0][0] != '+' || !ParseFloat(args[0].substr(1), s)) {
      error = "expects +SECONDS";
      return false;
    }
    h.MoveClock(s);
    return true;
  };
  c["tap"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    std::vector<float> v;
    if (!Floats(args, 2, v, error)) return false;
    h.Tap(v[0], v[1]);
    return true;
  };
  c["drag"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    std::vector<float> v;
    if (!Floats(args, 5, v, error)) return false;
    if (v[4] < 1) return error = "drag needs at least one frame", false;
    h.Drag(v[0], v[1], v[2], v[3], static_cast<int>(v[4]));
    return true;
  };
  c["key"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    if (args.size() != 1 || args[0] != "back") return error = "only 'key back' is known", false;
    h.BackKey();
    return true;
  };
  c["focus"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    bool on = false;
    if (!OnOff(args, on, error)) return false;
    h.Focus(on);
    return true;
  };
  c["pause"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    bool on = false;
    if (!OnOff(args, on, error)) return false;
    h.Pause(on);
    return true;
  };
  c["quit"] = [](Harness& h, const auto&, std::ostream&, std::string&) {
    h.Quit();
    return true;
  };
  c["dump"] = [](Harness& h, const auto& args, std::ostream& out, std::string& error) {
    if (args.size() == 1 && args[0] == "scene") {
      out << Harness::DumpScene();
      return true;
    }
    if (args.size() == 1 && args[0] == "prefs") {
      out << Harness::DumpPrefs();
      return true;
    }
    const std::string what = args.empty() ? "" : args[0];
    if (const auto it = Commands().find("dump " + what); it != Commands().end()) {
      std::vector<std::string> rest(args.begin() + 1, args.end());
      return it->second(h, rest, out, error);
    }
    error = "unknown dump: " + what;
    return false;
  };
}

}  // namespace

Harness::Harness(Options options) : options_(options) {
  Screen::SetSize(options.screenWidth, options.screenHeight);
  AddBuiltInCommands();
}

void Harness::Frames(int count) {
  for (int i = 0; i < count && !quit_; ++i) FrameLoop::Step(options_.step);
}

void Harness::Seconds(float gameSeconds) {
  const float scale = Time::timeScale() > 0 ? Time::timeScale() : 1.0f;
  Frames(static_cast<int>(std::ceil(gameSeconds / (options_.step * scale) - 1e-4f)));
}

void Harness::MoveClock(double seconds) {
  WallClock::Advance(std::chrono::milliseconds(std::llround(seconds * 1000.0)));
}

Vector2 Harness::ToScreen(float refX, float refY) const {
  const float sx = static_cast<float>(Screen::width()) / kReferenceWidth;
  const float sy = static_cast<float>(Screen::height()) / kReferenceHeight;
  return {refX * sx, static_cast<float>(Screen::height()) - refY * sy};
}

void Harness::Tap(float x, float y) {
  const Vector2 p = ToScreen(x, y);
  Input::InjectTouchDown(0, p);
  Frames(1);
  Input::InjectTouchUp(0, p);
  Frames(1);
}

void Harness::Drag(float x1, float y1, float x2, float y2, int frames) {
  Input::InjectTouchDown(0, ToScreen(x1, y1));
  Frames(1);
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Input::InjectTouchMove(0, ToScreen(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
    Frames(1);
  }
  Input::InjectTouchUp(0, ToScreen(x2, y2));
  Frames(1);
}

void Harness::BackKey() {
  Input::InjectKeyDown(KeyCode::Escape);
  Frames(1);
  Input::InjectKeyUp(KeyCode::Escape);
  Frames(1);
}

void Harness::Focus(bool hasFocus) { FrameLoop::Focus(hasFocus); }
void Harness::Pause(bool paused) { FrameLoop::Pause(paused); }

void Harness::Quit() {
  if (quit_) return;
  FrameLoop::Quit();
  quit_ = true;
}

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    FrameLoop::Step(options_.step);
  }
  return condition();
}

std::string Harness::DumpScene() {
  std::string out = "scene " + World::ActiveSceneName() + "\n";
  for (const auto& root : World::Roots()) DumpObject(*root, 1, out);
  return out;
}

std::string Harness::DumpPrefs() {
  std::string out;
  for (const auto& e : Prefs::All()) out += e.key + " (" + e.type + ") = " + e.value + "\n";
  return out;
}

void Harness::AddCommand(const std::string& name, Command command) {
  AddBuiltInCommands();
  Commands()[name] = std::move(command);
}

bool Harness::RunScript(std::istream& script, std::ostream& out, std::string& error) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    if (tokens.empty()) continue;
    if (quit_) {
      error = fmt::format("line {}: '{}' after quit", number, tokens[0]);
      return false;
    }
    const auto it = Commands().find(tokens[0]);
    if (it == Commands().end()) {
      error = fmt::format("line {}: unknown command '{}'", number, tokens[0]);
      return false;
    }
    std::string why;
    if (!it->second(*this, std::vector<std::string>(tokens.begin() + 1, tokens.end()), out, why)) {
      error = fmt::format("line {}: {}: {}", number, tokens[0], why);
      return false;
    }
  }
  return true;
}

}  // namespace engine
