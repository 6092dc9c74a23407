#pragma once

#include "engine/core/SceneManager.h"

namespace brisko {

class Scene;
struct GameSettings;

// Builds the start-up scene: the game's name while the review check runs,
// the services panel for a failed check, the rooted-device panel, and the
// analytics SDKs' start. Without settings (tests) the check goes nowhere.
void BuildStartUpScene(Scene& scene, const GameSettings* settings);
void RegisterStartUpScene(SceneManager& scenes, const GameSettings* settings);

}  // namespace brisko
