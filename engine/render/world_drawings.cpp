/*
 * Keeps an index of the world's drawings, so that a view can be served without walking every
 * object. Add gives a drawing an id and, unless it is an effect, a place in one of two grids.
 * Gather and GatherAll first take in what World reports as moved, then hand out drawings with
 * their stored planes. A change of shape without a move has to come through Reshaped, and Remove
 * has to come while the drawing still exists, since entries are used through plain pointers.
 */
#include "engine/render/world_drawings.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

// Cells of about a quarter of the map's view for sprites; figures and texts, kept by
// their points, are looked for over three views each way, so theirs are larger.
constexpr float kSpriteCell = 4;
constexpr float kPointCell = 8;

struct Entry {
  std::weak_ptr<Component> alive;
  Component* drawing = nullptr;
  WorldDrawKind kind = WorldDrawKind::Sprite;
  WorldPlane plane;
  bool placed = false;  // in its grid, at `box`
  WorldBox box;
  unsigned seen = 0;  // the gathering that last found it
};

// An id is a position in `entries`, so the list never shrinks or shifts; a freed position is
// emptied and its id used again.
struct Index {
  std::vector<Entry> entries;
  std::vector<int> freeIds;
  std::unordered_map<const Component*, int> ids;
  std::unordered_map<const GameObject*, std::vector<int>> ofObject;
  std::vector<int> always;  // effects: visited every frame
  PlaceGrid sprites{kSpriteCell};
  PlaceGrid points{kPointCell};  // figures and texts
  unsigned gathering = 0;
};

Index& I() {
  static Index index;
  return index;
}

PlaceGrid& GridOf(Index& index, const Entry& e) {
  return e.kind == WorldDrawKind::Sprite ? index.sprites : index.points;
}

// The plane stores end points, not directions, hence the subtractions. With origin (2, 3), xEnd
// (4, 3) and yEnd (2, 5), u = 1 and v = 0.5 give (4, 4).
Vector2 At(const WorldPlane& plane, float u, float v) {
  const Vector3& o = plane.origin;
  return {o.x + (plane.xEnd.x - o.x) * u + (plane.yEnd.x - o.x) * v,
          o.y + (plane.xEnd.y - o.y) * u + (plane.yEnd.y - o.y) * v};
}

// Where the drawing stands now; false when it draws nothing to place (a sprite without
// its image).
bool BoxOf(const Entry& e, WorldBox& box) {
  const WorldPlane& plane = e.plane;
  if (e.kind != WorldDrawKind::Sprite) {
    // A box without size, lying in a single cell: how far a figure or text reaches is left to the
    // rectangle the caller searches.
    box = {plane.origin.x, plane.origin.y, plane.origin.x, plane.origin.y};
    return true;
  }
  const auto& renderer = static_cast<const SpriteRenderer&>(*e.drawing);
  if (!renderer.sprite()) return false;
  const Rect r = renderer.LocalBounds();
  float left = r.x, right = r.x + r.width, bottom = r.y, top = r.y + r.height;
  // Edges of -1 and 3 become 1 and -3, so left may now exceed right; the minimum and maximum below
  // put them in order.
  if (renderer.flipX()) left = -left, right = -right;
  if (renderer.flipY()) bottom = -bottom, top = -top;
  const Vector2 corners[4] = {At(plane, left, bottom), At(plane, left, top), At(plane, right, top),
                              At(plane, right, bottom)};
  // Starts from a real corner, as starting from zero would stretch each box to the world's origin.
  box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vector2& p : corners)
    box.x0 = std::min(box.x0, p.x), box.x1 = std::max(box.x1, p.x), box.y0 = std::min(box.y0, p.y),
    box.y1 = std::max(box.y1, p.y);
  return true;
}

bool InGrid(WorldDrawKind kind) { return kind != WorldDrawKind::Particle; }

// `e` must be an element of `index.entries`, because its id is worked out from its address.
void Replace(Index& index, Entry& e) {
  // An effect's plane is therefore never filled in; the draw list places particles by their own
  // positions.
  if (!InGrid(e.kind)) return;
  PlaceGrid& grid = GridOf(index, e);
  // The grid finds cells from the box, so the old one must be used before BoxOf overwrites it.
  if (e.placed) grid.Erase(static_cast<int>(&e - index.entries.data()), e.box);
  e.plane = PlaneOf(e.drawing->transform());
  e.placed = BoxOf(e, e.box);
  if (e.placed) grid.Insert(static_cast<int>(&e - index.entries.data()), e.box);
}

// A child's place depends on its parents, so one move places every drawing in the subtree again.
void ReplaceBelow(Index& index, const GameObject& object) {
  if (const auto found = index.ofObject.find(&object); found != index.ofObject.end())
    for (int id : found->second) Replace(index, index.entries[static_cast<size_t>(id)]);
  for (const auto& child : object.children()) ReplaceBelow(index, *child);
}

// Brings every place up to date with what moved since the last frame.
void TakeMoves(Index& index) {
  const World::Moves moves = World::TakeMoves();
  if (moves.everything) {
    for (Entry& e : index.entries)
      if (e.drawing) Replace(index, e);
    return;
  }
  // Objects are held weakly: one gone since it moved fails to lock and is passed over.
  for (const auto& weak : moves.objects)
    if (const auto object = weak.lock()) ReplaceBelow(index, *object);
}

// A sprite over four visited cells arrives four times; the stamp lets only the first through.
void Found(Index& index, int id, std::vector<FoundDrawing>& out) {
  Entry& e = index.entries[static_cast<size_t>(id)];
  if (e.seen == index.gathering) return;
  e.seen = index.gathering;
  out.push_back({e.drawing, e.kind, e.plane});
}

}  // namespace

// Carries three points up from the object to its root, scaling, turning and then shifting at each
// level. Unturned, an object at x = 1 with scale 2, under an unscaled parent at x = 10, gets its
// origin at 11 and its xEnd at 13.
WorldPlane PlaneOf(const Transform& t) {
  Vector3 points[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  for (const Transform* at = &t; at;) {
    for (Vector3& p : points) p = at->localPosition() + at->localRotation() * p.Scaled(at->localScale());
    const GameObject* parent = at->gameObject().parent();
    at = parent ? &parent->transform() : nullptr;
  }
  return {points[0], points[1], points[2]};
}

void WorldDrawings::Add(Component& drawing, WorldDrawKind kind) {
  Index& index = I();
  // Adding a drawing twice changes nothing; the first kind stays.
  if (index.ids.contains(&drawing)) return;
  int id;
  if (index.freeIds.empty()) {
    id = static_cast<int>(index.entries.size());
    index.entries.emplace_back();
  } else {
    id = index.freeIds.back();
    index.freeIds.pop_back();
  }
  // Taken only now, since emplace_back may move the entries.
  Entry& e = index.entries[static_cast<size_t>(id)];
  e = Entry{};
  e.alive = drawing.weak_from_this();
  e.drawing = &drawing;
  e.kind = kind;
  index.ids.emplace(&drawing, id);
  index.ofObject[&drawing.gameObject()].push_back(id);
  if (InGrid(kind))
    Replace(index, e);
  else
    index.always.push_back(id);
}

void WorldDrawings::Remove(Component& drawing) {
  Index& index = I();
  const auto found = index.ids.find(&drawing);
  if (found == index.ids.end()) return;
  const int id = found->second;
  index.ids.erase(found);
  Entry& e = index.entries[static_cast<size_t>(id)];
  if (e.placed) GridOf(index, e).Erase(id, e.box);
  if (!InGrid(e.kind)) std::erase(index.always, id);
  if (const auto own = index.ofObject.find(&drawing.gameObject()); own != index.ofObject.end()) {
    std::erase(own->second, id);
    if (own->second.empty()) index.ofObject.erase(own);
  }
  // The null drawing marks the position as free, which is how walks over all entries know to skip
  // it.
  e = Entry{};
  index.freeIds.push_back(id);
}

// Does nothing for a drawing not listed, so a sprite may be set while disabled; Add measures it
// later.
void WorldDrawings::Reshaped(Component& drawing) {
  Index& index = I();
  if (const auto found = index.ids.find(&drawing); found != index.ids.end())
    Replace(index, index.entries[static_cast<size_t>(found->second)]);
}

void WorldDrawings::Gather(const WorldBox& sprites, const WorldBox& points, std::vector<FoundDrawing>& out) {
  Index& index = I();
  TakeMoves(index);
  // A new number makes every earlier stamp stale, so each drawing can be found once more.
  ++index.gathering;
  index.sprites.Visit(sprites, [&](int id) { Found(index, id, out); });
  index.points.Visit(points, [&](int id) { Found(index, id, out); });
  for (int id : index.always) Found(index, id, out);
}

void WorldDrawings::GatherAll(std::vector<FoundDrawing>& out) {
  Index& index = I();
  TakeMoves(index);
  // Each entry is met once, so no stamp is needed; sprites without an image, absent from the
  // grids, come out here too.
  for (const Entry& e : index.entries)
    if (e.drawing) out.push_back({e.drawing, e.kind, e.plane});
}

}  // namespace engine
