#pragma once
// A 1080 × 1920 screen looked at by a main camera 10 units in front of the plane z = 0
// (orthographic size 5: 192 screen pixels per unit, the origin at the screen's centre),
// a fresh resource folder that a test fills with files, and the log lines written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/register_engine_types.h"
#include "engine/render/world_draw_list.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/world.h"
#include "tests/engine/temp_dir.h"

class WorldScene : public ::testing::Test {
 protected:
  static constexpr float kPixelsPerUnit = 192;

  void SetUp() override {
    engine::RegisterEngineTypes();
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(dir_.path());
    engine::Sprites::ClearCache();
    engine::Screen::SetSize(1080, 1920);
    engine::Time::Reset();
    engine::Log::SetOutputEnabled(false);
    logId_ = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { logged.push_back(m); });
    NewScene();
  }
  // Nothing but the camera.
  static void NewScene() {
    engine::World::Clear();
    engine::World::Instantiate(
        {{"name", "MapCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}, {"main", true}, {"orthographicSize", 5}}}}});
  }
  void TearDown() override {
    engine::World::Clear();
    engine::Log::Unsubscribe(logId_);
    engine::Log::SetOutputEnabled(true);
    engine::Sprites::ClearCache();
    engine::Resources::SetRoot(previousRoot_);
  }

  // A file the test reads back; one that cannot be written (a full disk) fails the test
  // here, not later as a sprite of the wrong size.
  void Write(const std::string& path, const std::string& text) const {
    const auto file = dir_.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << text;
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << file;
  }
  static engine::GameObject* Make(const nlohmann::json& node) { return engine::World::Instantiate(node); }
  static void RunSeconds(float seconds, float step = 0.05f) {
    for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) engine::FrameLoop::Step(step);
  }
  // Where a world point on the plane z = 0 lands on the screen.
  static engine::Vector2 Screen(float x, float y) { return {540 + x * kPixelsPerUnit, 960 + y * kPixelsPerUnit}; }

  int CountLogged(const std::string& needle) const {
    int n = 0;
    for (const auto& line : logged) n += line.find(needle) != std::string::npos;
    return n;
  }
  // The names of the drawn objects, in drawing order, one per drawing.
  static std::vector<std::string> Order(const std::vector<engine::WorldDrawItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.object->name());
    return names;
  }

  std::vector<std::string> logged;

 private:
  TempDir dir_;
  std::filesystem::path previousRoot_;
  int logId_ = 0;
};

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}
