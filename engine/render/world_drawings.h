#pragma once
// Every drawing of the world that can draw now (enabled, on an active object), kept as
// drawings enable and disable rather than found by walking the world, with where each
// stands: a sprite by the world rectangle it covers, a figure by the point it stands on,
// both in grids of the map, updated from the world's moves. A frame visits the drawings a
// view may show, and every effect and world text; a lying coin, a static prop or a
// figure standing still elsewhere costs it nothing.
#include <vector>

#include "engine/render/place_grid.h"
#include "engine/render/world_draw_list.h"

namespace engine {

class Component;

struct FoundDrawing {
  Component* drawing = nullptr;
  WorldDrawKind kind = WorldDrawKind::Sprite;  // Sprite, FigurePart (a figure), Particle (an effect) or Text
};

class WorldDrawings {
 public:
  // From the drawing components as they enable and disable.
  static void Add(Component& drawing, WorldDrawKind kind);
  static void Remove(Component& drawing);
  // What a sprite covers changed without a move (its image, a flip).
  static void Reshaped(Component& drawing);

  // The sprites whose rectangle may meet `sprites`, the figures that may stand in
  // `figures`, and every effect and text, each once, in no particular order.
  static void Gather(const WorldBox& sprites, const WorldBox& figures, std::vector<FoundDrawing>& out);
  // Every drawing, for a view the grids cannot answer (a turned camera).
  static void GatherAll(std::vector<FoundDrawing>& out);
};

// Whether `a` comes before `b` in the scene's order: depth first down the tree, an
// object's own components (in their order) before its children.
bool SceneBefore(const Component& a, const Component& b);

}  // namespace engine
