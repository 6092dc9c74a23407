#include "engine/desktop/window/SdlScreenSleep.h"

#include <SDL2/SDL.h>

namespace brisko {

void SdlScreenSleep::SetKeepScreenOn(bool keepOn) {
  // SDL keeps the screen awake by default while a window is open; a phone
  // game lets it sleep unless a scene needs it on.
  if (keepOn) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace brisko
