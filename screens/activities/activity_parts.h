#pragma once
// Small steps the activity screens repeat on the objects of their templates: show or hide
// a part, write a text, put an item's icon at its native size, bind a button's only tap,
// and place a monk's interface figure playing an animation.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace activity_parts {

// The part at `path` below `root` (none for no root or no such part).
engine::GameObject* Part(engine::GameObject* root, std::string_view path);
void Show(engine::GameObject* root, std::string_view path, bool shown);
engine::Text* TextOf(engine::GameObject* root, std::string_view path);
void SetText(engine::GameObject* root, std::string_view path, const std::string& text);
// The named sprite of the icon atlas, at its native size.
void SetIcon(engine::GameObject* root, std::string_view path, std::string_view iconName);
// The button's handlers replaced by `tap`.
void OnTap(engine::GameObject* root, std::string_view path, std::function<void()> tap);
// Empties the holder, then places the monk's interface figure at its origin, scale one,
// playing the animation in a loop. Nothing when the monk has no figure.
void ShowMonkFigure(engine::GameObject* holder, int monkId, std::string_view animation);
// The monk table's name of a monk, in the player's language.
std::string MonkName(int monkId);

}  // namespace activity_parts
