#pragma once

namespace brisko {

class Scene;
class SceneManager;

inline constexpr int kRunnerSceneIndex = 2;

// Builds the runner scene: the loop, the pooled track content, the
// character, the look, the sound and the interface, all wired up.
void BuildRunnerScene(Scene& scene);
void RegisterRunnerScene(SceneManager& scenes);

}  // namespace brisko
