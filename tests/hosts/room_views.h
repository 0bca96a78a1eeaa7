#pragma once
// How a window test reaches each room view of the temple restored (the fixture record with
// every area won back): from the map's start view, the drag that brings the room's
// building under the finger, then a tap on it.
#include <ostream>
#include <string>
#include <vector>

namespace room_views {

inline constexpr const char* kOnTheMap =
    "wait until scene GameScene and record.level >= 1 within 5\nwait until panel UIMainPanel shown within 5\n";
// The camera's drags that bring an area under the finger: west, east, and north.
inline constexpr const char* kWest = "drag 100 960 1000 960 10\n";
inline constexpr const char* kEast = "drag 1000 960 100 960 10\n";
inline constexpr const char* kNorth =
    "drag 540 500 540 1500 10\ndrag 540 500 540 1500 10\ndrag 540 500 540 1500 10\ndrag 540 500 540 1500 10\n";

struct View {
  const char* name;
  std::string steps;  // from the start to the view, which then settles for 1.5 s
  int display;
  bool restored = true;  // from the record with every area won back, else a first run
};

inline void PrintTo(const View& view, std::ostream* out) { *out << view.name; }

inline std::string Enter(const std::string& camera, const std::string& area, const char* panel = "UIRoomOnePanel") {
  return std::string(kOnTheMap) + camera + "tap world Game/GameMap/Environment/Areas/" + area + "\nwait until panel " +
         panel + " shown within 3\n";
}

// The thirteen room views, the first looking for a free display from `display` up and
// each next one from the number after.
inline std::vector<View> Rooms(int display) {
  std::vector<View> rooms = {
      {"room1_first_hall", Enter("", "Step1"), 0},
      {"room2_guest_room_one", Enter("", "Step3"), 0},
      {"room3_guest_room_two", Enter(kEast, "Step6"), 0},
      {"room4_dormitory", Enter(kWest, "Step2"), 0},
      {"room5_main_hall", Enter("", "Step9"), 0},
      {"room6_farm", Enter(kEast, "Step4", "UIFarmPanel"), 0},
      {"room7_kitchen", Enter(kWest, "Step10"), 0},
      {"room8_studio", Enter(kEast, "Step12", "UIStudioPanel"), 0},
      {"room9_patriarch_hall", Enter(kWest, "Step11/roomzushi"), 0},
      {"room10_begging_map", std::string(kOnTheMap) + "press UIMainPanel BtnBeg\nwait until panel UIBegPanel shown within 3\n", 0},
      {"room11_sangharama_hall", Enter(kEast, "Step13/roomjala"), 0},
      {"room12_side_courtyard", Enter(std::string(kNorth) + kWest, "Step15/room15BC"), 0},
      {"room13_sutra_library", Enter(kNorth, "Step16/room16BC"), 0},
  };
  for (View& room : rooms) room.display = display++;
  return rooms;
}

}  // namespace room_views
