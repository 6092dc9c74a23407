#pragma once

namespace brisko {

class SceneManager;
struct GameSettings;

// Registers every scene the game has, by index; `settings` must outlive them.
void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings);

}  // namespace brisko
