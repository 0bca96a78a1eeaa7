/*
 * Runs panel tests on a throwaway copy of the game's UI assets, so a test can add or replace
 * templates without touching the real ones. SetUp fills that directory, makes it the resource
 * root, registers the types and panels and starts collecting log lines; TearDown undoes what would
 * outlast the test. The test panels write their life cycle into the shared Steps() list, while
 * messages go to logged, so a test acts through Panels() and then reads either one.
 */
#pragma once
// The game's panel templates and a few test panels under a fresh resource root, the
// screens' types registered, and a harness to run frames.
#include "engine/register_engine_types.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/harness.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/world.h"
#include "frame/events/event_mgr.h"
#include "frame/register_types.h"
#include "screens/frame/panel_manager.h"
#include "screens/register_types.h"
#include "tests/engine/temp_dir.h"

// The static inside an inline function is one list for the whole program, even when several test
// files include this header.
inline std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

class TestPopPanelData : public PanelData {
 public:
  // The default of 7 lets a step such as "show 7" be told from one made with data a test passed
  // in.
  int value = 7;
};

// Shares only the base class with TestPopPanelData, so a panel can be given data that is not of
// its own type.
class OtherData : public PanelData {};

// Writes each step it is given, with the value of its stored data, into Steps().
class TestPopPanel : public PanelOf<TestPopPanelData> {
 protected:
  void OnSetup() override {
    Note("setup");
    if (auto* close = Control<engine::Button>("Offset/BtnClose")) close->onClick.AddListener([this] { Close(); });
  }
  // The word depends on whether data came with the call, but the number is read from the panel's
  // stored data: "open 3" for given data of 3, "reopen" when none was given.
  void OnOpen(const std::shared_ptr<PanelData>& given) override { Note(given ? "open" : "reopen"); }
  void OnShow() override { Note("show"); }
  void OnHide() override { Note("hide"); }
  void OnClose() override { Note("close"); }

 private:
  void Note(const std::string& step) { Steps().push_back(step + " " + std::to_string(data().value)); }
};

class TestPlainPanel : public PanelOf<TestPopPanelData> {};
class TestBrokenPanel : public PanelOf<TestPopPanelData> {};

// Closes itself in its open step, as the tutorial does for a step it cannot show, or
// already in its set-up when told so.
class TestQuitterPanel : public PanelOf<TestPopPanelData> {
 public:
  // Static, so a test can set it before the panel object exists.
  static inline bool closeInSetup = false;

 protected:
  void OnSetup() override {
    if (closeInSetup) Close();
  }
  void OnOpen(const std::shared_ptr<PanelData>&) override {
    if (closeInSetup) {
      // This entry appears only if the open step is still run after the panel closed itself in its
      // set-up.
      Steps().push_back("open after closing");
      return;
    }
    Close();
  }
};

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path assets = std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets";
    // Copied before the test templates are written, because a file stream creates no directories
    // and UI/Prefab must already exist.
    std::filesystem::copy(assets / "UI", dir_.path() / "UI", std::filesystem::copy_options::recursive);
    Write("UI/Prefab/TestPopPanel.json", R"({"name": "TestPopPanel",
      "components": [{"type": "RectTransform", "stretch": true}],
      "children": [{"name": "Offset", "components": [{"type": "RectTransform", "stretch": true}],
        "children": [{"name": "Bg", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": "#00000080"}]},
                     {"name": "Title", "components": [{"type": "RectTransform", "sizeDelta": [400, 80]}, {"type": "Text", "text": "7001"}]},
                     {"name": "BtnClose", "components": [{"type": "RectTransform", "anchoredPosition": [300, 700], "sizeDelta": [100, 100]},
                                                         {"type": "Image", "sprite": "Game:btn_red_m"}, {"type": "Button"}]}]}]})");
    // This template names its panel type as a component, while those for TestPopPanel and
    // TestQuitterPanel do not, so both ways of writing a panel are covered.
    Write("UI/Prefab/TestPlainPanel.json", R"({"name": "Plain", "components": [{"type": "TestPlainPanel"}],
      "children": [{"name": "Box", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"}]}]})");
    Write("UI/Prefab/TestQuitterPanel.json", R"({"name": "TestQuitterPanel"})");
    // The component type is one that is not registered, for tests of a template that cannot be
    // built as written.
    Write("UI/Prefab/TestBrokenPanel.json", R"({"name": "TestBrokenPanel", "components": [{"type": "NoSuchThing"}]})");
    engine::Resources::SetRoot(dir_.path());
    engine::RegisterEngineTypes();
    RegisterFrameTypes();  // the localised texts of the game's templates
    RegisterScreensTypes();
    PanelManager::Register<TestPopPanel>("TestPopPanel");
    PanelManager::Register<TestPlainPanel>("TestPlainPanel");
    PanelManager::Register<TestQuitterPanel>("TestQuitterPanel");
    PanelManager::Register<TestBrokenPanel>("TestBrokenPanel");
    engine::Log::SetOutputEnabled(false);
    logId_ = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { logged.push_back(m); });
    // The steps and the quitter's flag are static and would otherwise carry over from the test
    // before.
    Steps().clear();
    TestQuitterPanel::closeInSetup = false;
  }
  void TearDown() override {
    engine::World::Clear();
    EventMgr::Release();
    engine::Input::Reset();
    engine::Sprites::ClearCache();
    // The subscriber holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    engine::Log::Unsubscribe(logId_);
    engine::Log::SetOutputEnabled(true);
    engine::Resources::SetRoot("assets");
  }

  void Write(const std::string& path, const std::string& text) { std::ofstream(dir_.path() / path) << text; }
  // Counts the lines that contain the text; a line with two matches still counts once.
  int CountLogged(const std::string& needle) const {
    int n = 0;
    for (const auto& line : logged) n += line.find(needle) != std::string::npos;
    return n;
  }
  static std::shared_ptr<TestPopPanelData> Data(int value) {
    auto data = std::make_shared<TestPopPanelData>();
    data->value = value;
    return data;
  }
  static PanelManager& Panels() { return PanelManager::instance(); }

  engine::Harness harness;
  std::vector<std::string> logged;

 private:
  TempDir dir_;
  int logId_ = 0;
};
