#include "tools/mapgen/game_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "tables/asset_names.h"
#include "tables/equipment_template.h"
#include "tables/farm_template.h"
#include "tables/map_names.h"
#include "tables/room_template.h"
#include "tables/studio_template.h"

namespace mapgen {
namespace {

using json = nlohmann::ordered_json;

// The drawings' atlases.
constexpr std::string_view kMapAtlas = "Map", kRoomsAtlas = "Rooms", kEquipAtlas = "Equip";
// Sorting orders: the ground and the room shells under everything, the floor and wall
// looks on the shells, what lies on a room's floor whatever floor is bought, what hangs
// on a wall behind what stands.
constexpr int kGroundOrder = -100, kFlatLookOrder = -50, kDressingOrder = -45, kWallLookOrder = -40;
// What the kitchen lays over its furniture: fires and dishes, then the bubbles and boards.
constexpr std::string_view kIconAtlas = "Icon";
constexpr int kKitchenOverOrder = 10, kKitchenBubbleOrder = 20;
// The begging map's slots (nine spots, then five solo trips) and spots.
constexpr size_t kBeggingSlots = 14, kBeggingSpots = 9;
// How far in front of its bed a monk's figure stands in depth, and an area's unlock
// effect in front of the area's drawing.
constexpr double kInFrontOfBed = 0.05, kEffectInFront = 0.05;
// A building's tap area: its body from the foot of its front steps, leaving out the eaves'
// tips and the roof's top.
constexpr double kTapWidth = 0.84, kTapHeight = 0.9, kTapBelowFoot = 0.2;
constexpr int kSceneRooms = map_names::kSceneRooms;

const std::map<std::string, int, std::less<>> kTapLayers = {
    {"room1", map_names::layer::kRoom1},   {"room2", map_names::layer::kRoom2},   {"room3", map_names::layer::kRoom3},
    {"room4", map_names::layer::kRoom4},   {"room5", map_names::layer::kRoom5},   {"tower1", map_names::layer::kTower1},
    {"tower2", map_names::layer::kTower2}, {"farm", map_names::layer::kFarm},     {"kitchen", map_names::layer::kKitchen},
    {"studio", map_names::layer::kStudio}};
// Rooms a visitor walks to from the temple door.
const std::set<int> kVisitedRooms = {1, 2, 3, 5, 9, 11, 13};

// To a thousandth, and never "-0".
double Round(double v) {
  const double rounded = std::round(v * 1000) / 1000;
  return rounded == 0 ? 0.0 : rounded;
}
json Point(double x, double y, double z) { return json::array({Round(x), Round(y), Round(z)}); }

struct Vec {
  double x = 0, y = 0;
};

class Writer {
 public:
  explicit Writer(const Drawings& drawings) : drawings_(drawings) {}

  SceneResult result;

  void Fault(const std::string& what) { result.faults.push_back(what); }

  Vec At(const json& value, const std::string& where) {
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
      return {value[0].get<double>(), value[1].get<double>()};
    Fault(where + ": not a point [x, y]");
    return {};
  }

  // A plain object; a standing one's depth is its y.
  static json Object(const std::string& name, Vec at, double z) {
    json node = {{"name", name}};
    if (at.x != 0 || at.y != 0 || z != 0) node["position"] = Point(at.x, at.y, z);
    return node;
  }
  static json Standing(const std::string& name, Vec at) { return Object(name, at, at.y); }
  static json Marker(const std::string& name, Vec at) { return Standing(name, at); }
  static void Add(json& parent, json child) { parent["children"].push_back(std::move(child)); }
  static void Component(json& node, json component) { node["components"].push_back(std::move(component)); }

  // The object's drawing, when the kit has drawn it.
  void Draw(json& node, std::string_view atlas, const std::string& sprite, int order = 0) {
    const std::string reference = std::string(atlas) + ":" + sprite;
    if (!drawings_.Has(reference)) {
      result.undrawn.push_back(reference);
      return;
    }
    json renderer = {{"type", "SpriteRenderer"}, {"sprite", reference}};
    if (order != 0) renderer["sortingOrder"] = order;
    Component(node, std::move(renderer));
  }

  static void Collider(json& node, int layer, Vec centre, Vec size) {
    node["layer"] = layer;
    Component(node, {{"type", "BoxCollider"}, {"center", Point(centre.x, centre.y, 0)},
                     {"size", Point(size.x, size.y, 1)}});
  }

 private:
  const Drawings& drawings_;
};

// --- the map --------------------------------------------------------------------------

json Ground(Writer& w, const json& backdrop) {
  json ground = {{"name", "Ground"}};
  const Vec origin = w.At(backdrop.value("origin", json()), "backdrop origin");
  const Vec tile = w.At(backdrop.value("tile", json()), "backdrop tile");
  const std::string pattern = backdrop.value("sprite", "");
  for (int row = 0; row < backdrop.value("rows", 0); ++row) {
    for (int col = 0; col < backdrop.value("cols", 0); ++col) {
      std::string sprite = pattern;
      sprite.replace(sprite.find("{row}"), 5, std::to_string(row));
      sprite.replace(sprite.find("{col}"), 5, std::to_string(col));
      json piece = Writer::Object(sprite, {origin.x + tile.x * col, origin.y + tile.y * row}, 0);
      w.Draw(piece, kMapAtlas, sprite, kGroundOrder);
      Writer::Add(ground, std::move(piece));
    }
  }
  return ground;
}

// A rectangle of the map plane.
struct Box {
  double left = 0, bottom = 0, right = 0, top = 0;
  double Area() const { return (right - left) * (top - bottom); }
  // Edges that meet, to a rounding, do not overlap.
  bool Overlaps(const Box& o) const {
    constexpr double kTouch = 1e-9;
    return left < o.right - kTouch && o.left < right - kTouch && bottom < o.top - kTouch && o.bottom < top - kTouch;
  }
};

// An area's drawing (its `size` at its base point, the bottom centre) and its depth.
struct Drawn {
  int step = 0;
  Box at;
  double depth = 0;
};

// What of `box` lies outside `cut`: the full-height slabs beside it, then what lies
// below and above it.
std::vector<Box> Outside(const Box& box, const Box& cut) {
  if (!box.Overlaps(cut)) return {box};
  std::vector<Box> pieces;
  const double left = std::max(box.left, cut.left), right = std::min(box.right, cut.right);
  if (box.left < cut.left) pieces.push_back({box.left, box.bottom, cut.left, box.top});
  if (cut.right < box.right) pieces.push_back({cut.right, box.bottom, box.right, box.top});
  if (box.bottom < cut.bottom) pieces.push_back({left, box.bottom, right, cut.bottom});
  if (cut.top < box.top) pieces.push_back({left, cut.top, right, box.top});
  return pieces;
}

// An area's tap area, less what the drawings of the areas in front of it cover: where
// two drawings overlap the player sees, and taps, the one in front. Largest piece first.
std::vector<Box> TapPieces(const Box& box, const Drawn& own, const std::vector<Drawn>& drawings) {
  std::vector<Box> pieces = {box};
  for (const Drawn& other : drawings) {
    if (other.step == own.step || other.depth >= own.depth) continue;
    std::vector<Box> left;
    for (const Box& piece : pieces)
      for (const Box& kept : Outside(piece, other.at)) left.push_back(kept);
    pieces = std::move(left);
  }
  std::stable_sort(pieces.begin(), pieces.end(), [](const Box& a, const Box& b) { return a.Area() > b.Area(); });
  return pieces;
}

Drawn Drawing(Writer& w, const json& area, int step) {
  const std::string where = "area of step " + std::to_string(step);
  const Vec at = w.At(area.value("at", json()), where);
  const Vec size = w.At(area.value("size", json()), where + " size");
  const double depth = area.contains("depth") ? area["depth"].get<double>() : at.y;
  return {step, {at.x - size.x / 2, at.y, at.x + size.x / 2, at.y + size.y}, depth};
}

// The looping effects that keep a place alive (`ambient`: each a `name`, its `effect`, a
// template under Prefabs/Ambient/, `at` from `origin` and, where it must be drawn over
// what stands in front of its foot, a `z`), under `parent`, which hides them with itself.
void AddAmbient(Writer& w, json& parent, const json& place, const std::string& where, Vec origin = {}) {
  const json& list = place.value("ambient", json::array());
  if (list.empty()) return;
  json node = {{"name", "Ambient"}};
  for (const json& entry : list) {
    const std::string name = entry.value("name", "");
    const Vec at = w.At(entry.value("at", json()), where + " ambient " + name);
    json effect = Writer::Object(name, {at.x - origin.x, at.y - origin.y}, entry.value("z", at.y));
    effect["template"] = "Prefabs/Ambient/" + entry.value("effect", "");
    if (entry.contains("scale")) effect["scale"] = {entry["scale"], entry["scale"], 1};
    Writer::Add(node, std::move(effect));
  }
  Writer::Add(parent, std::move(node));
}

json Area(Writer& w, const json& area, int step, const std::vector<Drawn>& drawings) {
  const std::string where = "area of step " + std::to_string(step);
  const Vec at = w.At(area.value("at", json()), where);
  const Vec size = w.At(area.value("size", json()), where + " size");
  // An area whose HUD widget floats over it has its origin there, at the depth of its
  // base, and its drawing and tap area a child's offset below.
  const Vec hud = area.contains("hud") ? w.At(area["hud"], where + " hud") : Vec{};
  // A stair is as deep as the top of its landing, so that whoever climbs it or crosses
  // the landing is drawn on it rather than under it.
  const double depth = area.contains("depth") ? area["depth"].get<double>() : at.y;
  json node = Writer::Object("Step" + std::to_string(step), {at.x + hud.x, at.y + hud.y}, depth);
  node["active"] = false;
  // First, what the expansion shows over the area for a moment when it is unlocked: at
  // its foot, in front of its drawing.
  json effect = Writer::Object("UnlockEffect", {-hud.x, -hud.y}, -kEffectInFront);
  effect["template"] = std::string(asset_names::kUnlockEffect);
  effect["active"] = false;
  Writer::Add(node, std::move(effect));
  if (area.contains("hud")) {
    json building = Writer::Object("Building", {-hud.x, -hud.y}, 0);
    w.Draw(building, kMapAtlas, area.value("sprite", ""));
    Writer::Add(node, std::move(building));
  } else {
    w.Draw(node, kMapAtlas, area.value("sprite", ""));
  }
  const double halfWidth = size.x * kTapWidth / 2;
  const Box box{at.x - halfWidth, at.y - kTapBelowFoot, at.x + halfWidth, at.y + size.y * kTapHeight};
  const Drawn own = Drawing(w, area, step);
  // Each piece as a collider of the object, centred from its origin.
  const auto colliders = [&](json& holder, int layer) {
    for (const Box& piece : TapPieces(box, own, drawings))
      Writer::Collider(holder, layer,
                       {(piece.left + piece.right) / 2 - at.x - hud.x, (piece.bottom + piece.top) / 2 - at.y - hud.y},
                       {piece.right - piece.left, piece.top - piece.bottom});
  };
  if (area.contains("tap")) {
    const auto layer = kTapLayers.find(area["tap"].get<std::string>());
    if (layer == kTapLayers.end()) {
      w.Fault(where + ": no tap layer \"" + area["tap"].get<std::string>() + "\"");
    } else {
      colliders(node, layer->second);
    }
  }
  if (area.contains("named")) {
    const std::string name = area["named"].get<std::string>();
    if (std::find(map_names::kNamedObjects.begin(), map_names::kNamedObjects.end(), name) ==
        map_names::kNamedObjects.end())
      w.Fault(where + ": \"" + name + "\" is not a name a tap acts on");
    json named = {{"name", name}};
    colliders(named, map_names::layer::kNamed);
    Writer::Add(node, std::move(named));
  }
  if (area.contains("count")) {
    const Vec local = w.At(area["count"].value("at", json()), where + " count");
    json plaque = Writer::Object("Plaque", local, local.y);
    w.Draw(plaque, kMapAtlas, area["count"].value("plaque", ""));
    Writer::Add(node, std::move(plaque));
    json count = Writer::Object("Count", local, local.y);
    Writer::Component(count, {{"type", "WorldText"}, {"fontSize", 40}, {"characterSize", 0.01},
                              {"color", "#FFF8EA"}});
    Writer::Add(node, std::move(count));
  }
  // Relative to the area's foot, as its drawing is.
  AddAmbient(w, node, area, where, hud);
  return node;
}

// Steps 1 to 16 in the order of the room table, then the covers; with the list the
// surroundings hold them in (index = step, the covers at 23 and 24).
json Areas(Writer& w, const json& map, json& references) {
  json areas = {{"name", "Areas"}};
  references = json::array();
  for (int i = 0; i <= map_names::kCoverOfStep14; ++i) references.push_back(nullptr);
  const json listed = map.value("areas", json::array());
  std::map<int, const json*> byStep;
  std::vector<Drawn> drawings;
  for (const json& area : listed) {
    byStep[area.value("step", 0)] = &area;
    drawings.push_back(Drawing(w, area, area.value("step", 0)));
  }
  for (const RoomTemplate* row : RoomTemplate::Lis()) {
    const int step = std::stoi(std::string(row->key));
    const auto it = byStep.find(step);
    if (it == byStep.end()) {
      w.Fault("the layout has no area for unlock step " + std::to_string(step));
      continue;
    }
    Writer::Add(areas, Area(w, *it->second, step, drawings));
    references[static_cast<size_t>(step)] = "Areas/Step" + std::to_string(step);
    byStep.erase(it);
  }
  for (const auto& [step, area] : byStep) w.Fault("the layout's area of step " + std::to_string(step) + " is no unlock step");
  for (const json& cover : map.value("covers", json::array())) {
    const int index = cover.value("index", 0);
    if (index != map_names::kCoverOfStep8 && index != map_names::kCoverOfStep14) {
      w.Fault("a cover at index " + std::to_string(index) + ": covers stand at 23 and 24");
      continue;
    }
    json node = Writer::Object("Cover" + std::to_string(index), w.At(cover.value("at", json()), "cover"),
                               cover.value("z", 0.0));
    w.Draw(node, kMapAtlas, cover.value("sprite", ""));
    AddAmbient(w, node, cover, "cover " + std::to_string(index));
    Writer::Add(areas, std::move(node));
    references[static_cast<size_t>(index)] = "Areas/Cover" + std::to_string(index);
  }
  return areas;
}

json Points(Writer& w, const std::string& name, const json& points, int firstNumber) {
  json node = {{"name", name}};
  int n = firstNumber;
  for (const json& p : points) Writer::Add(node, Writer::Marker(std::to_string(n++), w.At(p, name)));
  return node;
}

// Points a figure walks through, in order: each marker a way point, the folder their way.
json Way(Writer& w, const std::string& name, const json& points, int firstNumber) {
  json node = Points(w, name, points, firstNumber);
  json order = json::array();
  for (json& marker : node["children"]) {
    Writer::Component(marker, {{"type", "WayPointUnit"}});
    order.push_back(marker["name"]);
  }
  Writer::Component(node, {{"type", "Way"}, {"Points", std::move(order)}});
  return node;
}

json Street(Writer& w, const json& street) {
  json node = {{"name", "Street"}};
  Writer::Add(node, Points(w, "Left", street.value("left", json::array()), 1));
  Writer::Add(node, Points(w, "Right", street.value("right", json::array()), 1));
  for (const char* marker : {"door", "born1", "born2", "lookMarking"}) {
    std::string name = marker;
    name[0] = static_cast<char>(std::toupper(name[0]));
    Writer::Add(node, Writer::Marker(name, w.At(street.value(marker, json()), std::string("street ") + marker)));
  }
  // The hand pressing down over the passer-by to tap, a figure of its own drawn over all.
  const json& hand = street.value("hand", json::object());
  json pointer = Writer::Standing("Hand", w.At(hand.value("at", json()), "street hand"));
  pointer["template"] = "Prefabs/" + hand.value("figure", "");
  pointer["active"] = false;
  Writer::Add(node, std::move(pointer));
  Writer::Component(node, {{"type", "Marketing"}, {"LeftTrs", "Left"}, {"RightTrs", "Right"}, {"DoorTrs", "Door"},
                           {"shouzhi", "Hand"}, {"Born1Trs", "Born1"}, {"Born2Trs", "Born2"}});
  return node;
}

// `playPoints`: the rooms whose views have play points.
json Paths(Writer& w, const json& map, const std::set<int>& playPoints) {
  json node = {{"name", "Paths"}};
  json commonEnd = Way(w, "CommonEnd", map["street"].value("commonEnd", json::array()), 1);
  json commonEndPoints = json::array();
  for (const json& marker : commonEnd["children"]) commonEndPoints.push_back("CommonEnd/" + marker["name"].get<std::string>());
  Writer::Add(node, std::move(commonEnd));
  json toRooms = {{"name", "DoorToRoom"}};
  std::set<int> laid;
  const json paths = map.value("doorToRoom", json::object());
  for (const auto& [room, points] : paths.items()) {
    const int id = std::stoi(room);
    if (!kVisitedRooms.contains(id)) w.Fault("a path to room " + room + ", which visitors do not visit");
    laid.insert(id);
    Writer::Add(toRooms, Way(w, "Room" + room, points, 1));
  }
  for (const int room : kVisitedRooms)
    if (!laid.contains(room)) w.Fault("no path from the temple door to room " + std::to_string(room));
  Writer::Add(node, std::move(toRooms));
  // Entry i of the paths is scene room i; entry i of the play points is room i + 1.
  json doorToRoom = json::array(), doorToPoint = json::array();
  for (int id = 0; id <= kSceneRooms; ++id) {
    doorToRoom.push_back(laid.contains(id) ? json("DoorToRoom/Room" + std::to_string(id)) : json(nullptr));
    if (id > 0)
      doorToPoint.push_back(playPoints.contains(id) ? json("../Rooms/Room" + std::to_string(id) + "/Points") : json(nullptr));
  }
  Writer::Component(node, {{"type", "WayPointManager"}, {"CommonEnd", std::move(commonEndPoints)},
                           {"DoorToRoom", std::move(doorToRoom)}, {"DoorToPoint", std::move(doorToPoint)}});
  return node;
}

// The animals that wander the map, each walking its points round and round.
json Animals(Writer& w, const json& animals) {
  json node = {{"name", "Animals"}};
  for (const json& animal : animals) {
    const std::string name = animal.value("name", "");
    json walk = Points(w, name + "Walk", animal.value("points", json::array()), 1);
    json points = json::array();
    for (json& marker : walk["children"]) {
      Writer::Component(marker, {{"type", "WayPointUnit"}});
      points.push_back("../" + name + "Walk/" + marker["name"].get<std::string>());
    }
    const json& route = animal.value("points", json::array());
    const Vec start = w.At(route.empty() ? json() : route[0], "animal " + name);
    json figure = Writer::Standing(name, start);
    figure["template"] = "Prefabs/" + animal.value("figure", "");
    Writer::Component(figure, {{"type", "Animal"}, {"comePoints", std::move(points)}});
    Writer::Add(node, std::move(walk));
    Writer::Add(node, std::move(figure));
  }
  return node;
}

json StorySpots(Writer& w, const json& spots) {
  json node = {{"name", "PlotSpots"}};
  if (spots.size() != static_cast<size_t>(map_names::kStorySpots)) w.Fault("the map needs 10 story spots");
  int n = 1;
  for (const json& p : spots) {
    json spot = Writer::Standing(std::to_string(n++), w.At(p, "story spot"));
    spot["active"] = false;
    Writer::Collider(spot, map_names::layer::kStorySpot, {0, 0.9}, {0.9, 1.8});
    Writer::Add(spot, {{"name", std::string(map_names::kModel)}});
    Writer::Add(node, std::move(spot));
  }
  return node;
}

// --- the rooms ------------------------------------------------------------------------

// The looks of a slot's levels, from the equipment table: room x 10000 + slot x 100 + level.
std::vector<std::string> LevelLooks(int room, int slot) {
  std::vector<std::string> looks;
  for (int level = 1;; ++level) {
    const EquipmentTemplate* row = EquipmentTemplate::Tem(room * 10000 + slot * 100 + level);
    if (!row) return looks;
    if (std::find(looks.begin(), looks.end(), row->spritename) == looks.end()) looks.emplace_back(row->spritename);
  }
}

int SlotsInTable(int room) {
  int slots = 0;
  while (EquipmentTemplate::Tem(room * 10000 + (slots + 1) * 100 + 1)) ++slots;
  return slots;
}

// A piece of a guest room's furniture: the game stands it on its footprint (`X` x `Y`
// tiles) of the room's board; its tap area (`tap`: `center`, `size`) lies on the
// furniture layer, which the map's taps never try.
json BoardPiece(Writer& w, int room, const std::string& slot, const json& place) {
  const std::string where = "room " + std::to_string(room) + " slot " + slot;
  const json footprint = place.value("footprint", json());
  if (!footprint.is_array() || footprint.size() != 2 || !footprint[0].is_number_integer() ||
      !footprint[1].is_number_integer() || footprint[0].get<int>() < 1 || footprint[1].get<int>() < 1) {
    w.Fault(where + ": a board piece needs its footprint [columns, rows]");
    return {{"name", slot}};
  }
  const json tap = place.value("tap", json::object());
  json piece = {{"name", slot}};
  Writer::Collider(piece, map_names::layer::kFurniture, w.At(tap.value("center", json()), where + " tap centre"),
                   w.At(tap.value("size", json()), where + " tap size"));
  const std::string camera = "Room" + std::to_string(room);
  Writer::Component(piece, {{"type", "DragGameobject"},
                            {"X", footprint[0]},
                            {"Y", footprint[1]},
                            {"RoomId", room},
                            {"myCamera", "/Game/GameMap/Cameras/" + camera + "Rig/" + camera + "Camera"}});
  return piece;
}

json Equipment(Writer& w, int room, const json& slots) {
  json node = {{"name", "Equipment"}};
  const int count = SlotsInTable(room);
  for (int slot = 1; slot <= count; ++slot) {
    const std::string name = std::to_string(slot);
    const std::string where = "room " + std::to_string(room) + " slot " + name;
    if (!slots.contains(name)) {
      w.Fault(where + " has no place in the layout");
      continue;
    }
    const json& place = slots[name];
    const std::string mount = place.value("mount", "floor");
    const int order = mount == "flat" ? kFlatLookOrder : mount == "wall" ? kWallLookOrder : 0;
    // A low thing that someone kneels or sits on may lie deeper than its base, so that
    // whoever is on it is drawn over it.
    const Vec at = mount == "board" ? Vec{} : w.At(place.value("at", json()), where);
    json holder = mount == "board" ? BoardPiece(w, room, name, place) : Writer::Object(name, at, place.value("depth", at.y));
    holder["active"] = false;
    for (const std::string& look : LevelLooks(room, slot)) {
      json piece = {{"name", look}, {"active", false}};
      w.Draw(piece, kEquipAtlas, look, order);
      Writer::Add(holder, std::move(piece));
    }
    Writer::Add(node, std::move(holder));
  }
  for (const auto& [name, place] : slots.items())
    if (std::stoi(name) < 1 || std::stoi(name) > count)
      w.Fault("room " + std::to_string(room) + " has no slot " + name + " in the tables");
  return node;
}

json Prop(Writer& w, const std::string& name, const json& prop, const std::string& where) {
  json node = Writer::Standing(name, w.At(prop.value("at", json()), where));
  w.Draw(node, kRoomsAtlas, prop.value("sprite", ""));
  return node;
}

// The looks of the fields' or benches' levels, in level order, each once.
template <class Table>
std::vector<std::string> WorkLooks() {
  std::vector<std::string> looks;
  for (const Table* row : Table::Dic())
    if (std::find(looks.begin(), looks.end(), row->sprite) == looks.end()) looks.emplace_back(row->sprite);
  return looks;
}

// The farm's four fields or the studio's four benches, under Equipment: one holder per
// place, named by its number, carrying its tap area and its looks by level, and the "Ctr"
// the farm or the studio finds: Hud (the widgets' anchors), Monks (where each worker
// stands) and, for the fields, Output (the crops, three plants a field).
json Works(Writer& w, int room, const json& works) {
  const std::string where = "room " + std::to_string(room) + " works";
  const bool fields = works.value("what", "") == "field";
  const int layer = fields ? map_names::layer::kFarmView : map_names::layer::kWorkbench;
  const std::vector<std::string> looks = fields ? WorkLooks<FarmTemplate>() : WorkLooks<StudioTemplate>();
  const Vec tap = w.At(works.value("tap", json()), where + " tap"), hud = w.At(works.value("hud", json()), where + " hud"),
            stand = w.At(works.value("monk", json()), where + " monk");
  const json& places = works.value("places", json::object());
  json node = {{"name", "Equipment"}};
  json ctr = {{"name", "Ctr"}}, anchors = {{"name", "Hud"}}, monks = {{"name", "Monks"}}, output = {{"name", "Output"}};
  for (int n = 1; n <= 4; ++n) {
    const std::string name = std::to_string(n);
    if (!places.contains(name)) {
      w.Fault(where + " has no place " + name);
      continue;
    }
    const Vec at = w.At(places[name], where + " place " + name);
    json holder = Writer::Standing(name, at);
    // A bench's tap area starts a little below its foot, so that a tap on its point hits it.
    Writer::Collider(holder, layer, {0, fields ? 0 : tap.y / 2 - 0.2}, tap);
    for (const std::string& look : looks) {
      json piece = {{"name", look}, {"active", false}};
      w.Draw(piece, kRoomsAtlas, look, fields ? kFlatLookOrder : 0);
      Writer::Add(holder, std::move(piece));
    }
    Writer::Add(node, std::move(holder));
    Writer::Add(anchors, Writer::Marker(name, {at.x + hud.x, at.y + hud.y}));
    Writer::Add(monks, Writer::Marker(name, {at.x + stand.x, at.y + stand.y}));
    if (!fields) continue;
    json crops = Writer::Standing(name, at);
    crops["active"] = false;
    int k = 0;
    for (const json& plant : works.value("output", json::array())) {
      const Vec p = w.At(plant, where + " crop");
      json renderer = Writer::Object(std::to_string(++k), p, p.y);
      Writer::Component(renderer, {{"type", "SpriteRenderer"}});
      Writer::Add(crops, std::move(renderer));
    }
    Writer::Add(output, std::move(crops));
  }
  Writer::Add(ctr, std::move(anchors));
  Writer::Add(ctr, std::move(monks));
  if (fields) Writer::Add(ctr, std::move(output));
  Writer::Add(node, std::move(ctr));
  return node;
}

// The kitchen's working parts under its "Ctr": the cook at work (with the two fires of
// the bench's levels) and idle, and the four eating desks, each tappable on the desk
// layer under its index, with its waiting bubble, the eating monk's place, the dish and
// the cool-down board.
json Kitchen(Writer& w, const json& kitchen) {
  const std::string where = "kitchen";
  json ctr = {{"name", "Ctr"}};
  const json& bench = kitchen.value("bench", json::object());
  json benchArea = Writer::Standing("Bench", w.At(bench.value("at", json()), where + " bench"));
  const Vec benchSize = w.At(bench.value("size", json()), where + " bench size");
  // Like the map's areas, a tap area starts a little below its object's point.
  Writer::Collider(benchArea, map_names::layer::kKitchenView, {0, benchSize.y / 2 - 0.2}, benchSize);
  Writer::Add(ctr, std::move(benchArea));
  const json& cook = kitchen.value("cook", json::object());
  json model = {{"name", std::string(map_names::kModel)}};
  const auto cookFigure = [&](const char* name, const std::string& animation) {
    json figure = Writer::Standing(name, w.At(cook.value("at", json()), where + " cook"));
    json look = {{"name", "Cook"}, {"template", cook.value("figure", "")}};
    look["overrides"] = {{"Front", {{"components", json::array({{{"type", "SkeletonAnimation"}, {"animation", animation}}})}}}};
    Writer::Add(figure, std::move(look));
    return figure;
  };
  json work = cookFigure("Work", cook.value("work", "actor_make"));
  const Vec fire = w.At(cook.value("fire", json()), where + " fire");
  const Vec at = w.At(cook.value("at", json()), where + " cook");
  for (const char* name : {"Fire12", "Fire3"}) {
    json flames = Writer::Object(name, {fire.x - at.x, fire.y - at.y}, -0.05);
    w.Draw(flames, kRoomsAtlas, cook.value(name, ""), kKitchenOverOrder);
    Writer::Add(work, std::move(flames));
  }
  Writer::Add(model, std::move(work));
  Writer::Add(model, cookFigure("Idle", cook.value("idle", "actor_idle")));
  Writer::Add(ctr, std::move(model));
  json desks = {{"name", "Desk"}};
  const json& places = kitchen.value("desks", json::array());
  if (places.size() != 4) w.Fault("the kitchen needs four eating desks");
  const json& parts = kitchen.value("parts", json::object());
  const auto part = [&](const char* name, double y, const std::string& sprite, int order) {
    json node = Writer::Object(name, {0, y}, -0.1);
    w.Draw(node, kRoomsAtlas, sprite, order);
    return node;
  };
  for (size_t d = 0; d < places.size(); ++d) {
    const std::string name = std::to_string(d);
    json desk = Writer::Standing(name, w.At(places[d], where + " desk " + name));
    Writer::Collider(desk, map_names::layer::kKitchenDesk, {0, 0.5}, {1.6, 1.4});
    json bubble = part("qipao", 1.4, parts.value("bubble", ""), kKitchenBubbleOrder);
    json icon = Writer::Object("monkIcon", {0, 0.82}, 0);
    icon["scale"] = Point(0.62, 0.62, 1);
    // The waiting monk's head is set when a monk waits; the first monk's stands in.
    w.Draw(icon, kIconAtlas, "head_1", kKitchenBubbleOrder + 1);
    Writer::Add(bubble, std::move(icon));
    Writer::Add(desk, std::move(bubble));
    Writer::Add(desk, Writer::Object(std::string(map_names::kModel), {0, 0.3}, 0.3));
    json dish = part("Dish", 0.78, parts.value("dish", ""), kKitchenOverOrder);
    Writer::Add(dish, part("Food", 0, parts.value("food", ""), kKitchenOverOrder + 1));
    Writer::Add(desk, std::move(dish));
    json cd = part("CD", 1.5, parts.value("timer", ""), kKitchenBubbleOrder);
    json time = Writer::Object("Time", {0, 0.17}, 0);
    Writer::Component(time, {{"type", "WorldText"}, {"fontSize", 40}, {"characterSize", 0.008}, {"color", "#3B2A20"},
                             {"sortingOrder", kKitchenBubbleOrder + 1}});
    Writer::Add(cd, std::move(time));
    Writer::Add(desk, std::move(cd));
    Writer::Add(desks, std::move(desk));
  }
  Writer::Add(ctr, std::move(desks));
  return ctr;
}

// The begging map's scene points, one per begging slot in slot order, and a cloud rig
// over each spot that is still locked.
json BeggingMap(Writer& w, const json& beg) {
  json node = {{"name", "Equipment"}};
  json points = {{"name", "Points"}};
  const json& spots = beg.value("points", json::array());
  if (spots.size() < kBeggingSlots) w.Fault("the begging map needs a point for each of its 14 slots");
  for (size_t i = 0; i < spots.size(); ++i)
    Writer::Add(points, Writer::Marker(std::to_string(i), w.At(spots[i], "begging point " + std::to_string(i))));
  Writer::Add(node, std::move(points));
  json clouds = {{"name", "Yuns"}};
  const json& covers = beg.value("clouds", json::array());
  if (covers.size() != kBeggingSpots) w.Fault("the begging map needs a cloud over each of its nine spots");
  for (size_t i = 0; i < covers.size(); ++i) {
    json cloud = Writer::Object(std::to_string(i), w.At(covers[i], "begging cloud " + std::to_string(i)), -1);
    cloud["template"] = beg.value("cloud", "");
    Writer::Add(clouds, std::move(cloud));
  }
  Writer::Add(node, std::move(clouds));
  return node;
}

// What a room holds whatever the player has bought for it: on the floor over any floor
// look, steps, mats, the light from the door; standing, the censer before an altar.
json Dressing(Writer& w, const json& list, const std::string& where) {
  json node = {{"name", "Dressing"}};
  for (const json& entry : list) {
    const std::string sprite = entry.value("sprite", "");
    const Vec at = w.At(entry.value("at", json()), where + " dressing " + sprite);
    const bool stands = entry.value("stands", false);
    json piece = stands ? Writer::Standing(sprite, at) : Writer::Object(sprite, at, 0);
    w.Draw(piece, kRoomsAtlas, sprite, stands ? 0 : kDressingOrder);
    Writer::Add(node, std::move(piece));
  }
  return node;
}

json Room(Writer& w, const json& room) {
  const int id = room.value("id", 0);
  const std::string where = "room " + std::to_string(id);
  const Vec origin = w.At(room.value("origin", json()), where);
  json node = Writer::Object("Room" + std::to_string(id), origin, 0);
  json shell = {{"name", "Shell"}};
  w.Draw(shell, kRoomsAtlas, room.value("shell", ""), kGroundOrder);
  Writer::Add(node, std::move(shell));
  if (room.contains("dressing")) Writer::Add(node, Dressing(w, room["dressing"], where));
  if (room.contains("board")) {
    json board = Writer::Object("Board", w.At(room["board"].value("at", json()), where + " board"), 0);
    Writer::Component(board, {{"type", "GameBoard"}, {"roomId", id}, {"tilePrefab", std::string(map_names::kBoardTile)}});
    Writer::Add(node, std::move(board));
  }
  if (room.contains("slots")) {
    json equipment = Equipment(w, id, room["slots"]);
    if (room.contains("kitchen")) Writer::Add(equipment, Kitchen(w, room["kitchen"]));
    Writer::Add(node, std::move(equipment));
  }
  if (room.contains("works")) Writer::Add(node, Works(w, id, room["works"]));
  if (room.contains("beg")) Writer::Add(node, BeggingMap(w, room["beg"]));
  if (room.contains("play")) {
    const json& play = room["play"];
    Writer::Component(node, {{"type", "RoomWithPlay"}, {"RoomId", id}, {"DoorTrs", "Door"}, {"LineTopTrs", "LineTop"},
                             {"mPointNum", play.value("points", json::array()).size()}});
    Writer::Add(node, Writer::Marker("Door", w.At(play.value("door", json()), where + " door")));
    Writer::Add(node, Writer::Marker("LineTop", w.At(play.value("lineTop", json()), where + " line head")));
    Writer::Add(node, Way(w, "Points", play.value("points", json::array()), 0));
  }
  if (room.contains("monks")) {
    Writer::Component(node, {{"type", id == 4 ? "Room4Mgr" : "Room12Mgr"}, {"_monkTrs", "Monks"}});
    const Vec at = w.At(room["monks"], where + " monks");
    json monks = Writer::Marker("Monks", at);
    // One figure on each bed, in bed order: the dormitory's monks 1 to 10, the courtyard's
    // retainers from 11; each a little in front of its bed.
    const json& beds = room.value("slots", json::object());
    const int first = id == 4 ? 1 : 11;
    for (int bed = 1; beds.contains(std::to_string(bed)); ++bed) {
      const Vec place = w.At(beds[std::to_string(bed)].value("at", json()), where + " bed " + std::to_string(bed));
      const std::string figure = std::string(map_names::kRoleMonkTemplate) + std::to_string(first + bed - 1);
      json monk = Writer::Object(figure.substr(figure.rfind('/') + 1), {place.x - at.x, place.y - at.y},
                                 place.y - at.y - kInFrontOfBed);
      monk["template"] = figure;
      Writer::Add(monks, std::move(monk));
    }
    Writer::Add(node, std::move(monks));
  }
  if (room.contains("post")) {
    json post = Writer::Standing("Tower3", w.At(room["post"].value("at", json()), where + " post"));
    Writer::Collider(post, map_names::layer::kHallPost, {0, 0.8}, {1.4, 1.6});
    json desk = {{"name", "Desk"}};
    w.Draw(desk, kRoomsAtlas, room["post"].value("sprite", ""));
    Writer::Add(post, std::move(desk));
    Writer::Add(post, {{"name", std::string(map_names::kModel)}, {"position", Point(0, 0.3, 0.3)}});
    Writer::Add(node, std::move(post));
  }
  if (room.contains("muyu")) Writer::Add(node, Prop(w, "Muyu", room["muyu"], where + " wooden fish"));
  AddAmbient(w, node, room, where);
  if (room.contains("rescue")) {
    const json& rescue = room["rescue"];
    Writer::Add(node, Writer::Marker("SaveManHud", w.At(rescue.value("hud", json()), where + " rescue anchor")));
    json prompt = Prop(w, std::string(map_names::kAddPeople), rescue.value("prompt", json::object()), where + " rescue");
    const Vec size = w.At(rescue["prompt"].value("size", json()), where + " rescue size");
    Writer::Collider(prompt, map_names::layer::kNamed, {0, size.y / 2}, size);
    Writer::Add(node, std::move(prompt));
    Writer::Add(node, Prop(w, "SaveMan", rescue.value("man", json::object()), where + " rescued man"));
  }
  return node;
}

json CameraControl(const json& control) {
  json component = {{"type", "CameraCtrl"}};
  for (const char* field : {"left", "right", "down", "up", "sizeStart", "sizeMin", "sizeMax"})
    if (control.contains(field)) component[field] = control[field];
  return component;
}

json Camera(Writer& w, const std::string& name, Vec rigAt, double rigZ, Vec start, const json& control, bool active) {
  json rig = Writer::Object(name + "Rig", rigAt, rigZ);
  json camera = Writer::Object(name + "Camera", start, 0);
  if (!active) camera["active"] = false;
  Writer::Component(camera, {{"type", "Camera"}, {"main", true}, {"orthographicSize", control.value("sizeStart", 6.0)}});
  Writer::Component(camera, CameraControl(control));
  Writer::Add(rig, std::move(camera));
  (void)w;
  return rig;
}

}  // namespace

SceneResult BuildGameScene(const json& layout, const Drawings& drawings) {
  Writer w(drawings);
  const json& map = layout.value("map", json::object());
  const json& rooms = layout.value("rooms", json::array());
  const json& camera = map.value("camera", json::object());
  const json& rig = camera.value("rig", json::array({0, 0, -20}));

  json environment = {{"name", "Environment"}};
  json areaReferences;
  json fixed = {{"name", "Fixed"}};
  for (const json& thing : map.value("fixed", json::array())) {
    json node = Writer::Standing(thing.value("name", ""), w.At(thing.value("at", json()), "fixed"));
    w.Draw(node, kMapAtlas, thing.value("sprite", ""));
    Writer::Add(fixed, std::move(node));
  }
  Writer::Add(environment, Ground(w, map.value("backdrop", json::object())));
  AddAmbient(w, fixed, map, "map");
  Writer::Add(environment, std::move(fixed));
  Writer::Add(environment, Areas(w, map, areaReferences));
  json looks = {{"name", "LookPoints"}};
  const json lookPoints = map.value("lookPoints", json::object());
  for (const auto& [name, at] : lookPoints.items())
    Writer::Add(looks, Writer::Marker(name, w.At(at, "look point " + name)));
  Writer::Add(environment, std::move(looks));
  Writer::Add(environment, StorySpots(w, map.value("storySpots", json::array())));

  json equipment = json::array(), roomCameras = json::array(), playRooms = json::array(), boards = json::array();
  for (int id = 0; id <= kSceneRooms; ++id) {
    equipment.push_back(nullptr);
    roomCameras.push_back(nullptr);
    if (id > 0) playRooms.push_back(nullptr);
  }
  json roomNodes = {{"name", "Rooms"}};
  json cameras = {{"name", "Cameras"}};
  cameras["children"].push_back(Camera(w, "Map", w.At(json::array({rig[0], rig[1]}), "map rig"), rig[2].get<double>(),
                                       w.At(camera.value("start", json()), "map camera start"),
                                       camera.value("control", json::object()), true));
  std::set<int> placed, playPoints;
  for (const json& room : rooms) {
    const int id = room.value("id", 0);
    if (id < 1 || id > kSceneRooms || !placed.insert(id).second) {
      w.Fault("room " + std::to_string(id) + " is no scene room or is laid out twice");
      continue;
    }
    const std::string name = "Room" + std::to_string(id);
    Writer::Add(roomNodes, Room(w, room));
    if (room.contains("slots") || room.contains("works") || room.contains("beg"))
      equipment[static_cast<size_t>(id)] = "../Rooms/" + name + "/Equipment";
    if (room.contains("board")) {
      while (boards.size() <= static_cast<size_t>(id)) boards.push_back(nullptr);
      boards[static_cast<size_t>(id)] = "Rooms/" + name + "/Board";
    }
    if (room.contains("play")) {
      playRooms[static_cast<size_t>(id - 1)] = "Rooms/" + name;
      playPoints.insert(id);
    }
    const Vec origin = w.At(room.value("origin", json()), name);
    cameras["children"].push_back(Camera(w, name, origin, rig[2].get<double>(), {}, room.value("camera", json::object()), false));
    roomCameras[static_cast<size_t>(id)] = "Cameras/" + name + "Rig/" + name + "Camera";
  }
  for (int id = 1; id <= kSceneRooms; ++id)
    if (!placed.contains(id)) w.Fault("the layout has no view of room " + std::to_string(id));

  std::vector<std::string> spots;
  for (int n = 1; n <= map_names::kStorySpots; ++n) spots.push_back("Environment/PlotSpots/" + std::to_string(n));
  environment["components"] = json::array({{{"type", "AroundEnvironment"},
                                            {"mRooms", areaReferences},
                                            {"EquipmentTrs", equipment},
                                            {"mTower3Trs", "../Rooms/Room5/Tower3"},
                                            {"room4Num", "Areas/Step2/Count"},
                                            {"room5muyu", "../Rooms/Room5/Muyu"},
                                            {"room12SaveManHud", "../Rooms/Room12/SaveManHud"},
                                            {"room12SaveManBtn", "../Rooms/Room12/" + std::string(map_names::kAddPeople)},
                                            {"room12SaveMan", "../Rooms/Room12/SaveMan"},
                                            {"mLookMarkingTrs", "../Street/LookMarking"},
                                            {"mLookTower1Trs", "LookPoints/Tower1"},
                                            {"mLookTower2Trs", "LookPoints/Tower2"}}});

  json entrance = {{"name", "Entrance"},
                   {"components", json::array({{{"type", "Entrance"},
                                                {"m_customNode", "Visitors"},
                                                {"m_particleNode", std::string(map_names::kParticleNode)},
                                                {"m_particleNode_build", "BuildNode"},
                                                {"m_moneyParticle", "MoneyPickup"},
                                                {"m_buildParticle", "BuildEffect"}}})}};
  for (const char* child : {map_names::kParticleNode.data(), "BuildNode", "Visitors"}) Writer::Add(entrance, {{"name", child}});
  // The originals the entrance copies, kept switched off.
  Writer::Add(entrance, {{"name", "MoneyPickup"}, {"template", "Prefabs/money_pickup"}, {"active", false}});
  Writer::Add(entrance, {{"name", "BuildEffect"}, {"template", "Prefabs/build_effect"}, {"active", false}});

  json gameMap = {{"name", std::string(map_names::kGameMap)}};
  gameMap["components"] = json::array({{{"type", "GameMap"},
                                        {"MyEntrance", "Entrance"},
                                        {"MyMarketing", "Street"},
                                        {"MyWayPointMgr", "Paths"},
                                        {"MyRooms", playRooms},
                                        {"MyEnvironment", "Environment"},
                                        {"MyCameraMgr", "."},
                                        {"MyRoom4", "Rooms/Room4"},
                                        {"MyRoom12", "Rooms/Room12"},
                                        {"PlotPositions", spots},
                                        {"Boards", boards},
                                        {"tileContentFactory", "TileContents"}},
                                       {{"type", "CameraMgr"},
                                        {"mMainCamera", "Cameras/MapRig/MapCamera"},
                                        {"mRoomCamera", roomCameras}}});
  Writer::Add(gameMap, std::move(entrance));
  Writer::Add(gameMap, {{"name", "TileContents"},
                        {"components", json::array({{{"type", "GameTileContentFactory"},
                                                     {"destinationPrefab", std::string(map_names::kTileDestination)},
                                                     {"emptyPrefab", std::string(map_names::kTileEmpty)},
                                                     {"wallPrefab", std::string(map_names::kTileWall)},
                                                     {"spawnPointPrefab", std::string(map_names::kTileSpawnPoint)}}})}});
  Writer::Add(gameMap, Street(w, map.value("street", json::object())));
  Writer::Add(gameMap, Paths(w, map, playPoints));
  Writer::Add(gameMap, Animals(w, map.value("animals", json::array())));
  Writer::Add(gameMap, std::move(environment));
  Writer::Add(gameMap, std::move(cameras));
  Writer::Add(gameMap, std::move(roomNodes));

  json game = {{"name", "Game"}};
  Writer::Add(game, std::move(gameMap));
  Writer::Add(game, {{"name", "GameGate"}, {"components", json::array({{{"type", "GameGate"}}})}});
  w.result.scene = {{"objects", json::array({std::move(game)})}};
  return std::move(w.result);
}

namespace {

// The value on one line, with a blank after each comma and colon.
std::string OneLine(const json& value) {
  if (!value.is_structured()) return value.dump();
  std::string out = value.is_object() ? "{" : "[";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ", ";
    first = false;
    if (value.is_object()) out += json(it.key()).dump() + ": ";
    out += OneLine(*it);
  }
  return out + (value.is_object() ? "}" : "]");
}

void Text(const json& value, int indent, std::string& out) {
  constexpr size_t kLine = 112;
  const std::string one = OneLine(value);
  if (!value.is_structured() || value.empty() || one.size() + static_cast<size_t>(indent) <= kLine) {
    out += one;
    return;
  }
  const std::string pad(static_cast<size_t>(indent + 2), ' ');
  const bool object = value.is_object();
  out += object ? "{\n" : "[\n";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += pad;
    if (object) out += json(it.key()).dump() + ": ";
    Text(*it, indent + 2, out);
  }
  out += "\n" + std::string(static_cast<size_t>(indent), ' ') + (object ? "}" : "]");
}

}  // namespace

std::string SceneText(const json& scene) {
  std::string out;
  Text(scene, 0, out);
  return out + "\n";
}

}  // namespace mapgen
