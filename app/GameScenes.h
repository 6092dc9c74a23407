#pragma once

#include <filesystem>

namespace brisko {

class SceneManager;
struct GameSettings;

// Registers every scene the game has, by index; `settings` must outlive them.
// With the SMS outbox of the game's own development service, the menu's PIN
// panel shows the PIN it holds for the number being logged in.
void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings,
                        const std::filesystem::path& devSmsOutbox = {});

}  // namespace brisko
