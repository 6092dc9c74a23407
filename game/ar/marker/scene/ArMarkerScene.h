#pragma once

#include "engine/core/SceneManager.h"

namespace brisko {

class Scene;
struct GameSettings;

// Scene 4, the AR marker game. Without settings (or with an empty service
// base) it plays offline: no service calls, the camera on at once.
SceneManager::Builder ArMarkerSceneBuilder(const GameSettings* settings);
void RegisterArMarkerScene(SceneManager& scenes, const GameSettings* settings = nullptr);

}  // namespace brisko
