#pragma once
// The loading screens keep one object per language group (a logo, a movie): Japanese,
// Thai and Vietnamese have their own, every other language shows the Chinese one.
#include <array>
#include <string_view>

namespace engine {
class GameObject;
}

// Names in the order Chinese, Japanese, Thai, Vietnamese.
using LanguageGroupObjects = std::array<std::string_view, 4>;

// The name of the object the current language shows.
std::string_view CurrentLanguageObject(const LanguageGroupObjects& names);

// Activates that object below `root` and deactivates the other three; a missing one
// only leaves its area empty.
void ShowCurrentLanguageObject(engine::GameObject& root, const LanguageGroupObjects& names);
