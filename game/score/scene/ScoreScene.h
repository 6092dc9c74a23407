#pragma once

#include "engine/core/SceneManager.h"

namespace brisko {

class Scene;
struct GameSettings;

// Builds the score screen shown after a run: the count-up of the run's
// score, coins, the bank and the best score, then replay, skip, the menu
// and sharing. Built without settings (tests), the bank's hash is not stored.
void BuildScoreScene(Scene& scene);
void RegisterScoreScene(SceneManager& scenes, const GameSettings* settings = nullptr);

}  // namespace brisko
