#pragma once
// What the rules ask of the interface above them. The simulation declares it and the
// screens implement it and install it at start-up; until then a quiet one stands in that
// shows nothing, finds nothing open and covers nothing, and a test of the rules alone
// installs one that records what they asked.
// What the rules only tell (a count changed, a room unlocked) goes over the event bus;
// this is for what they ask to be shown and what they need to know of the screens.
#include <string>
#include <string_view>
#include <variant>

#include "engine/handle.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The screens the rules open, close or look for, by the name of their panel class.
enum class Screen {
  Main,
  Beg,
  CustomerNew,
  CustomerTask,
  DutyChooseMonk,
  DutyEnd,
  Farm,
  FarmBegin,
  Form,
  GameGuide,
  Kitchen,
  Loading,
  LoadingBefore,
  MonkEat,
  Plot,
  RewardInfo,
  RoomEdit,
  RoomOne,
  SaveMonk,
  Studio,
  StudioWork,
};

// Each screen the rules open, with what it is opened with.
namespace to_open {

struct Beg {
  static constexpr Screen kScreen = Screen::Beg;
  bool operator==(const Beg&) const = default;
};
// The first meeting with a visitor kind.
struct CustomerNew {
  static constexpr Screen kScreen = Screen::CustomerNew;
  std::string customerId;
  bool operator==(const CustomerNew&) const = default;
};
// A visitor kind's task, offered.
struct CustomerTaskOffer {
  static constexpr Screen kScreen = Screen::CustomerTask;
  std::string customerId;
  bool operator==(const CustomerTaskOffer&) const = default;
};
// The monks to send to a free duty post (1 and 2 the towers, 3 the hall).
struct DutyChooseMonk {
  static constexpr Screen kScreen = Screen::DutyChooseMonk;
  int towerId = 0;
  bool operator==(const DutyChooseMonk&) const = default;
};
// The reward of a post whose duty is done.
struct DutyEnd {
  static constexpr Screen kScreen = Screen::DutyEnd;
  int towerId = 0;
  bool operator==(const DutyEnd&) const = default;
};
// The farm's room view; from a task's go-to button it points at a free field.
struct Farm {
  static constexpr Screen kScreen = Screen::Farm;
  bool fromTask = false;
  bool operator==(const Farm&) const = default;
};
// The sowing screen of a free field.
struct Sowing {
  static constexpr Screen kScreen = Screen::FarmBegin;
  int fieldId = 0;
  bool operator==(const Sowing&) const = default;
};
// The harvest's reward popup, which reports the field, its level and its monk when it closes.
struct Harvest {
  static constexpr Screen kScreen = Screen::RewardInfo;
  std::string cropId;
  int count = 0;
  int fieldId = 0;
  int fieldLevel = 0;
  int monkId = 0;
  bool operator==(const Harvest&) const = default;
};
// The tutorial step of a key, in place of the step on screen and any step its chain planned.
struct GuideStep {
  static constexpr Screen kScreen = Screen::GameGuide;
  int key = 0;
  bool operator==(const GuideStep&) const = default;
};
struct Kitchen {
  static constexpr Screen kScreen = Screen::Kitchen;
  bool operator==(const Kitchen&) const = default;
};
// The meal offered at a kitchen desk, 0 to 3.
struct MonkEat {
  static constexpr Screen kScreen = Screen::MonkEat;
  int deskId = 0;
  bool operator==(const MonkEat&) const = default;
};
// The story of a key of the story table.
struct Plot {
  static constexpr Screen kScreen = Screen::Plot;
  std::string configKey;
  bool operator==(const Plot&) const = default;
};
// The edit bar of a guest room's piece of furniture, seen through the room's camera.
struct RoomEdit {
  static constexpr Screen kScreen = Screen::RoomEdit;
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::Camera> camera;
  int roomId = 0;
  bool operator==(const RoomEdit&) const = default;
};
// The room view of a scene room (1 to 13) that has no screen of its own.
struct RoomOne {
  static constexpr Screen kScreen = Screen::RoomOne;
  int roomId = 0;
  bool operator==(const RoomOne&) const = default;
};
struct SaveMonk {
  static constexpr Screen kScreen = Screen::SaveMonk;
  bool operator==(const SaveMonk&) const = default;
};
struct Studio {
  static constexpr Screen kScreen = Screen::Studio;
  bool operator==(const Studio&) const = default;
};
// The work screen of a free workbench.
struct StudioWork {
  static constexpr Screen kScreen = Screen::StudioWork;
  int benchId = 0;
  bool operator==(const StudioWork&) const = default;
};
// The finished work's reward popup, which reports the bench and its monk when it closes.
struct StudioProduct {
  static constexpr Screen kScreen = Screen::RewardInfo;
  std::string itemId;
  int count = 0;
  int benchId = 0;
  int monkId = 0;
  bool operator==(const StudioProduct&) const = default;
};

}  // namespace to_open

using ScreenRequest =
    std::variant<to_open::Beg, to_open::CustomerNew, to_open::CustomerTaskOffer, to_open::DutyChooseMonk,
                 to_open::DutyEnd, to_open::Farm, to_open::Sowing, to_open::Harvest, to_open::GuideStep,
                 to_open::Kitchen, to_open::MonkEat, to_open::Plot, to_open::RoomEdit, to_open::RoomOne,
                 to_open::SaveMonk, to_open::Studio, to_open::StudioWork, to_open::StudioProduct>;

// The screen a request opens.
Screen ScreenOf(const ScreenRequest& request);

class GameUi {
 public:
  virtual ~GameUi() = default;

  // The one installed, else the quiet one.
  static GameUi& Current();
  // Installs `ui` (null for the quiet one) and gives back the one it replaces.
  static GameUi* Install(GameUi* ui);

  virtual void Open(const ScreenRequest& request) = 0;
  // Open, shown or hidden behind another screen.
  virtual bool IsOpen(Screen screen) const = 0;
  virtual void Close(Screen screen) = 0;
  // A toast of a text already in the player's language.
  virtual void Toast(const std::string& text) = 0;
  // A toast of the text of `key` in the player's language.
  void ToastKey(std::string_view key);
  // Whether the pointer is over a part of the interface that takes pointer hits, so that
  // the map, the camera and the rooms leave the tap alone.
  virtual bool IsHitUI() const = 0;
  // The main screen (the temple's HUD) shown over the map, or hidden while a room is viewed.
  virtual void ShowMain(bool shown) = 0;
  // The piece of furniture the open edit bar moves; null when no bar is open.
  virtual engine::GameObject* EditBarTarget() const = 0;
};
