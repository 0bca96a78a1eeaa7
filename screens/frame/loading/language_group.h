#pragma once
// The loading screens keep one object per language group (a logo, a movie), in the script
// of the texts the game plays in: Simplified Chinese, Traditional Chinese (also for every
// language without a table of its own, which reads the Traditional texts), Japanese, Thai
// and Vietnamese.
#include <array>
#include <string_view>

namespace engine {
class GameObject;
}

// Names in the order Simplified Chinese, Traditional Chinese, Japanese, Thai, Vietnamese.
using LanguageGroupObjects = std::array<std::string_view, 5>;

// The name of the object the current language shows.
std::string_view CurrentLanguageObject(const LanguageGroupObjects& names);

// Activates that object below `root` and deactivates the others; a missing one
// only leaves its area empty.
void ShowCurrentLanguageObject(engine::GameObject& root, const LanguageGroupObjects& names);
