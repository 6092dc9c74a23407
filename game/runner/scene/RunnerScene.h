#pragma once

#include "engine/core/SceneManager.h"
#include "game/common/state/SceneIndex.h"

namespace brisko {

class Scene;
struct GameSettings;

// Builds the runner scene: the loop, the pooled track content, the
// character, the look, the sound and the interface, all wired up. Built
// without settings (tests, tools), a run's values are not saved.
void BuildRunnerScene(Scene& scene);
// The builder for a game whose settings supply the hashes saved beside the
// player's values; `settings` must outlive the scenes it builds.
[[nodiscard]] SceneManager::Builder RunnerSceneBuilder(const GameSettings* settings);
void RegisterRunnerScene(SceneManager& scenes, const GameSettings* settings = nullptr);

}  // namespace brisko
