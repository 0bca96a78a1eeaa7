/*
 * The base that the interface tests share. It resets the engine's global state around each test,
 * collects log messages, and turns touches into whole frames, so a test can check the outcome
 * right after a call. Derived fixtures call this SetUp before their own work, since building a
 * canvas needs the registered types.
 */
#pragma once
// A screen, the interface types, and a canvas built from a template, taken down after
// each test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/world.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterUiTypes();
    // The same size the canvas is scaled from, so one canvas unit is one pixel and tests can work
    // out screen points directly.
    engine::Screen::SetSize(1080, 1920);
    engine::Input::Reset();
    engine::Log::SetOutputEnabled(false);
    logId_ = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { logged.push_back(m); });
  }
  void TearDown() override {
    // The subscription captures this fixture, so it must end before the fixture does. Messages
    // logged while the world is cleared are no longer collected.
    engine::Log::Unsubscribe(logId_);
    engine::Log::SetOutputEnabled(true);
    engine::World::Clear();
    engine::Input::Reset();
    engine::Sprites::ClearCache();
  }

  // A canvas (with an event system) holding `children`, scaled from 1080 × 1920.
  engine::GameObject* MakeCanvas(nlohmann::json children, float match = 0) {
    return engine::World::Instantiate(
        {{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}, {"match", match}}, {{"type", "EventSystem"}}}},
         {"children", std::move(children)}});
  }

  static void Frame() { engine::FrameLoop::Step(1.0f / 60.0f); }
  static void Press(engine::Vector2 p) {
    engine::Input::InjectTouchDown(0, p);
    // The touch is only queued until a frame runs; after this step the interface has processed it.
    Frame();
  }
  static void MoveTo(engine::Vector2 p) {
    engine::Input::InjectTouchMove(0, p);
    Frame();
  }
  static void Release(engine::Vector2 p) {
    engine::Input::InjectTouchUp(0, p);
    Frame();
  }
  static void Tap(engine::Vector2 p) {
    Press(p);
    Release(p);
  }

  int CountLogged(const std::string& needle) const {
    int n = 0;
    // Adds one for each message that contains the text, even if it occurs there twice.
    for (const auto& line : logged) n += line.find(needle) != std::string::npos;
    return n;
  }

  std::vector<std::string> logged;

 private:
  int logId_ = 0;
};

// An object node with components and children, as template files write them.
inline nlohmann::json Node(std::string name, nlohmann::json components, nlohmann::json children = nlohmann::json::array()) {
  // The json library reads a braced list as an object when every item is a pair that starts with a
  // string, and as an array otherwise. That is why a list of components needs one more pair of
  // braces than a single component.
  return {{"name", std::move(name)}, {"components", std::move(components)}, {"children", std::move(children)}};
}
