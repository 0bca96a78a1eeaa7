#pragma once
// What the map's code finds in the temple scene by a fixed name or layer, in one place:
// the code asks for these, the scene generator (tools/mapgen) writes them, and the scene
// check (tests/assets) makes sure the shipped scene holds every one.
#include <array>
#include <string_view>

namespace map_names {

// The map's own object, found by name when the cached map is gone.
inline constexpr std::string_view kGameMap = "GameMap";
// The child of the hall's duty post that carries the monk figure, and of every story spot
// that shows its story visitor.
inline constexpr std::string_view kModel = "Model";
// The parent of the coin pickups under the entrance.
inline constexpr std::string_view kParticleNode = "ParticleNode";
// The hall monk's figure: this path followed by the monk's number.
inline constexpr std::string_view kRoleMonkTemplate = "Prefabs/role_monk";

// The guest rooms' boards: the template of a tile, and of each content a tile can hold.
inline constexpr std::string_view kBoardTile = "Prefabs/Board/GameTile";
inline constexpr std::string_view kTileDestination = "Prefabs/Board/TileDestination";
inline constexpr std::string_view kTileEmpty = "Prefabs/Board/TileEmpty";
inline constexpr std::string_view kTileWall = "Prefabs/Board/TileWall";
inline constexpr std::string_view kTileSpawnPoint = "Prefabs/Board/TileSpawnPoint";

// Map objects on the named layer that a tap acts on, by name.
inline constexpr std::string_view kRoomZushi = "roomzushi";  // the patriarch hall: room 9
inline constexpr std::string_view kRoomJala = "roomjala";    // the Sangharama hall: room 11
inline constexpr std::string_view kRoom15 = "room15BC";      // the side courtyard: room 12
inline constexpr std::string_view kRoom16 = "room16BC";      // the sutra library: room 13
inline constexpr std::string_view kAddPeople = "AddPeople";  // the rescue prompt in room 12
inline constexpr std::array<std::string_view, 5> kNamedObjects = {kRoomZushi, kRoomJala, kRoom15, kRoom16, kAddPeople};

// The layers a tap is tried on (a bit each of a ray cast's mask), and those the rooms
// keep for themselves.
namespace layer {
inline constexpr int kFurniture = 8;   // guest-room pieces: never tested by the map
inline constexpr int kWorkbench = 8;   // the studio's benches, tested only in the studio's view
inline constexpr int kCoin = 10;
inline constexpr int kVisitor = 11;
inline constexpr int kRoom1 = 12;
inline constexpr int kRoom2 = 13;
inline constexpr int kRoom3 = 14;
inline constexpr int kRoom4 = 15;
inline constexpr int kTower1 = 16;
inline constexpr int kTower2 = 17;
inline constexpr int kRoom5 = 18;
inline constexpr int kHallPost = 19;
inline constexpr int kStorySpot = 20;
inline constexpr int kFarm = 25;
inline constexpr int kFarmView = 26;  // taps inside the farm's room view
inline constexpr int kKitchen = 27;
inline constexpr int kKitchenView = 28;
inline constexpr int kStudioView = 29;
inline constexpr int kKitchenDesk = 29;  // the eating desks in the kitchen's view
inline constexpr int kStudio = 30;
inline constexpr int kNamed = 31;
// The order a tap on the map tries them in.
inline constexpr std::array<int, 15> kTapOrder = {kCoin,   kVisitor,  kRoom1,      kRoom2, kRoom3,
                                                  kRoom4,  kTower1,   kTower2,     kRoom5, kHallPost,
                                                  kStorySpot, kFarm,  kKitchen,    kStudio, kNamed};
}  // namespace layer

// Map areas and rooms.
inline constexpr int kUnlockSteps = 16;
inline constexpr int kSceneRooms = 13;
inline constexpr int kStorySpots = 10;
// The two mist covers sit in the area list after the steps, at these indices.
inline constexpr int kCoverOfStep8 = 23;
inline constexpr int kCoverOfStep14 = 24;

}  // namespace map_names
