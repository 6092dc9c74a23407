#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneManager.h"

namespace brisko {

class Scene;
struct GameSettings;

struct MenuSceneOptions {
  // Service addresses, the prize draw and the hashes saved beside the
  // player's values; without them (tools, some tests) nothing is saved and
  // every call fails as an unreachable service would.
  const GameSettings* settings = nullptr;
  // The last PIN the game's own development service sent to a number (its
  // nine digits), shown on the PIN panel; none for a real service.
  std::function<std::string(const std::string&)> devPinFor;
};

// Builds the main menu: its controllers, the first-open panels, the play
// and character panels, the menu buttons, the dialogs and the service
// panels, all wired up.
void BuildMenuScene(Scene& scene, const MenuSceneOptions& options);
void RegisterMenuScene(SceneManager& scenes, MenuSceneOptions options);

}  // namespace brisko
