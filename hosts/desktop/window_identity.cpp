#include "hosts/desktop/window_identity.h"

#include <SDL_image.h>

#include "engine/resources.h"
#include "frame/localization/localization.h"
#include "hosts/desktop/surface.h"

namespace temple::desktop {

std::string GameTitle() {
  // The build settings the text tables take the title from; the Vietnamese table names
  // the game by its Chinese title.
  switch (Localization::GetCurrentLangageType()) {
    case Localization::LanguageType::TraditionalChinese:
      return TEMPLE_GAME_TITLE_TRADITIONAL_CHINESE;
    case Localization::LanguageType::Japanese:
      return TEMPLE_GAME_TITLE_JAPANESE;
    case Localization::LanguageType::Thai:
      return TEMPLE_GAME_TITLE_THAI;
    default:
      return TEMPLE_GAME_TITLE_CHINESE;
  }
}

void ShowGameIdentity(SDL_Window* window) {
  SDL_SetWindowTitle(window, GameTitle().c_str());
  if (const auto file = engine::Resources::Resolve("Window/window_icon", {".png"}))
    if (const Surface icon(IMG_Load(file->c_str())); icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace temple::desktop
