#pragma once

#include "engine/core/SceneManager.h"

namespace brisko {

// Scene 5, the AR shooter.
void BuildArShooterScene(Scene& scene);
void RegisterArShooterScene(SceneManager& scenes);

}  // namespace brisko
