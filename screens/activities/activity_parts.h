#pragma once
// Small steps the activity screens repeat: place a monk's interface figure playing an
// animation, and name a monk. Their controls are found through screens/frame/controls.h.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace activity_parts {

// Empties the holder, then places the monk's interface figure at its origin, scale one,
// playing the animation in a loop. Nothing when the monk has no figure.
void ShowMonkFigure(engine::GameObject* holder, int monkId, std::string_view animation);
// The monk table's name of a monk, in the player's language.
std::string MonkName(int monkId);

}  // namespace activity_parts
