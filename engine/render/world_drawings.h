#pragma once
// Every drawing of the world that can draw now (enabled, on an active object), kept as
// drawings enable and disable rather than found by walking the world, with where each
// stands: a sprite by the world rectangle it covers, a figure or a world text by the
// point it stands on, in grids of the map, updated from the world's moves. A frame visits
// the drawings a view may show, and every effect; a lying coin, a static prop or a figure
// standing still elsewhere costs it nothing.
#include <vector>

#include "engine/render/place_grid.h"
#include "engine/render/world_draw_list.h"

namespace engine {

class Component;
class Transform;

// An object's plane in the world: its origin and the ends of its x and y axes.
struct WorldPlane {
  Vector3 origin, xEnd{1, 0, 0}, yEnd{0, 1, 0};
};
// Carried up its parents together, each point as Transform::TransformPoint carries one.
WorldPlane PlaneOf(const Transform& t);

struct FoundDrawing {
  Component* drawing = nullptr;
  WorldDrawKind kind = WorldDrawKind::Sprite;  // Sprite, FigurePart (a figure), Particle (an effect) or Text
  WorldPlane plane;                            // where its object stands now (not for an effect)
};

class WorldDrawings {
 public:
  // From the drawing components as they enable and disable.
  static void Add(Component& drawing, WorldDrawKind kind);
  static void Remove(Component& drawing);
  // What a sprite covers changed without a move (its image, a flip).
  static void Reshaped(Component& drawing);

  // The sprites whose rectangle may meet `sprites`, the figures and texts that may stand
  // in `points`, and every effect, each once, in no particular order.
  static void Gather(const WorldBox& sprites, const WorldBox& points, std::vector<FoundDrawing>& out);
  // Every drawing, for a view the grids cannot answer (a turned camera).
  static void GatherAll(std::vector<FoundDrawing>& out);
};

}  // namespace engine
