#pragma once
// A fresh game for the rules' tests: the game's interface templates and settings under a
// temporary resource root; every type of the libraries below the screens registered; an
// empty save record; the journals and the bus empty; and the recording stand-in for the
// screens, which notes what the rules asked to show. Helpers note the events raised.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/harness.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/register_engine_types.h"
#include "engine/resets.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/register_types.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "platform/analytics/analytics_journal.h"
#include "platform/register_types.h"
#include "simulation/map/map_random.h"
#include "simulation/register_types.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/log_capture.h"
#include "tests/simulation/support/recording_ui.h"

// Raises the frame's event as the game scene does, so that timers run.
class FrameTicker : public engine::Component {
 public:
  void Update() override { EventMgr::Notify(EventUtil::onApplicationUpdate); }
};

// Collects the ids of the events raised while it listens.
class EventNotes {
 public:
  template <int... Ids>
  void Listen() {
    (EventMgr::Register(Ids, this, &EventNotes::Note<Ids>), ...);
  }
  int Count(int id) const { return static_cast<int>(std::count(raised.begin(), raised.end(), id)); }
  std::vector<int> raised;

 private:
  template <int Id>
  void Note() {
    raised.push_back(Id);
  }
};

class MapTest : public testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    const std::filesystem::path assets = std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets";
    for (const char* folder : {"UI", "Settings"})
      std::filesystem::copy(assets / folder, dir_.path() / folder, std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(dir_.path());
    engine::RegisterEngineTypes();
    RegisterPlatformTypes();
    RegisterFrameTypes();
    RegisterSimulationTypes();
    engine::Log::SetOutputEnabled(false);
    engine::Input::setMultiTouchEnabled(true);  // as the game scene's set-up has it
    UserDataManager::instance().SetMyUserData(UserData{});
    AnalyticsJournal::Clear();
  }
  void TearDown() override {
    engine::World::Clear();
    MapRandom::Real = nullptr;
    MapRandom::Int = nullptr;
    engine::Resets::RunAll();
    engine::Log::SetOutputEnabled(true);
    engine::Resources::SetRoot("assets");
  }

  static UserDataManager& Save() { return UserDataManager::instance(); }
  // The timer service, advanced every frame as in the game scene.
  static void RunTimers() {
    Timer::Init();
    engine::World::CreateObject("Ticker")->AddComponent<FrameTicker>();
  }
  // A main camera in a rig standing back at z -20, as the map's is.
  static engine::GameObject& MapCameraInRig(const std::string& name = "MapCamera") {
    engine::GameObject* rig = engine::World::CreateObject(name + "Rig");
    rig->transform().setPosition({0, 0, -20});
    engine::GameObject* object = engine::World::CreateObject(name, rig);
    object->AddComponent<engine::Camera>()->setMain(true);
    return *object;
  }
  static std::vector<std::string> Analytics(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& event : AnalyticsJournal::Events()) {
      if (event.name != name) continue;
      std::string line;
      for (const auto& param : event.params) line += (line.empty() ? "" : ",") + param;
      out.push_back(line);
    }
    return out;
  }

  // The temporary resource root the test's files go under.
  const std::filesystem::path& ResourceRoot() const { return dir_.path(); }
  // The shipped temple scene and what it places (templates, skeletons, figures), under
  // the resource root, for tests that load "GameScene" itself.
  void CopyShippedScene() const {
    const std::filesystem::path assets = std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets";
    for (const char* folder : {"Scenes", "Prefabs", "Skeletons", "Figures"})
      if (std::filesystem::exists(assets / folder))
        std::filesystem::copy(assets / folder, ResourceRoot() / folder, std::filesystem::copy_options::recursive);
  }

  engine::Harness harness;
  LogCapture log;
  RecordingUi ui;

 private:
  TempDir dir_;
};
