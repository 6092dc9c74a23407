#pragma once

#include <string>

namespace brisko {

class GameObject;
class Transform;
class UiKit;

// The full-screen panel shown while the next scene loads: the game's
// backdrop and title, with "Loading..." low on the screen, clear of the
// spinner, which turns at the screen's centre.
GameObject& AddLoadingScreen(UiKit& kit, Transform& canvas, const std::string& name);

}  // namespace brisko
