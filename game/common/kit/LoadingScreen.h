#pragma once

#include <string>

#include "engine/core/Math.h"

namespace brisko {

class GameObject;
class Transform;
class UiKit;

// The menu's backdrop, which the loading screen and a scene's arrival show.
inline constexpr Color kGameBackdrop{0.04f, 0.06f, 0.16f, 1};

// The full-screen panel shown while the next scene loads: the game's
// backdrop and logo, with "Loading..." low on the screen, clear of the
// spinner, which turns at the screen's centre.
GameObject& AddLoadingScreen(UiKit& kit, Transform& canvas, const std::string& name);

}  // namespace brisko
