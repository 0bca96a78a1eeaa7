#include "hosts/desktop/sdl_session.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace temple::desktop {

SdlSession::SdlSession() {
  // With only an X display named, SDL would try Wayland first, whose library prints its
  // own complaint (XDG_RUNTIME_DIR) before anything the player can act on.
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  const char* x11 = SDL_getenv("DISPLAY");
  if (!(wayland && *wayland) && x11 && *x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  video_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!video_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  fonts_ = TTF_Init() == 0;
  if (!fonts_) {
    error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return;
  }
  images_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!images_) error_ = std::string("cannot start SDL_image: ") + IMG_GetError();
}

SdlSession::~SdlSession() {
  if (images_) IMG_Quit();
  if (fonts_) TTF_Quit();
  if (video_) SDL_Quit();
}

}  // namespace temple::desktop
