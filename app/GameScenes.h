#pragma once

namespace brisko {

class SceneManager;

// Registers every scene the game has, by index.
void RegisterGameScenes(SceneManager& scenes);

}  // namespace brisko
