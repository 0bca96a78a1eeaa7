#pragma once
// What a renderer draws of the world, as one camera sees it, in drawing order: every
// enabled sprite, figure part, particle and world text of an active object in front of
// the camera and on the screen.
//
// Drawing order: a lower sorting order first; within one order, farther from the camera
// first (depth, the distance along the camera's view); ties keep the scene's own order.
// The map stands at z = y (what stands lower on the screen is nearer the camera, so it is
// drawn in front); the camera looks along +z. A figure's parts and an effect's particles
// share their object's order and depth and keep their own order among themselves.
#include <array>
#include <vector>

#include "engine/math.h"

namespace engine {

class Camera;
class GameObject;
class WorldText;
struct Sprite;

enum class WorldDrawKind { Sprite, FigurePart, Particle, Text };

struct WorldDrawItem {
  WorldDrawKind kind = WorldDrawKind::Sprite;
  GameObject* object = nullptr;      // the object whose component this draws
  const Sprite* sprite = nullptr;    // none for a text
  const WorldText* text = nullptr;   // texts only
  std::array<Vector2, 4> corners{};  // screen pixels: the image's lower left, upper left, upper right, lower right
  Color color;                       // multiplies the image
  int sortingOrder = 0;
  float depth = 0;
  float pixelsPerUnit = 0;  // texts: screen pixels per world unit at the label's scale
};

// Only the drawings that may show are visited (world_drawings.h).
std::vector<WorldDrawItem> CollectWorldDrawList(const Camera& camera);
// The same list made the slow way, every object of the world visited and every drawing
// placed: what the list above must equal, for checks.
std::vector<WorldDrawItem> CollectWorldDrawListByWalkingTheWorld(const Camera& camera);
// Through the main camera (the map's, or a room view's while it is shown); empty when
// no camera is main.
std::vector<WorldDrawItem> CollectWorldDrawList();

}  // namespace engine
