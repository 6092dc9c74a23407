#pragma once

#include <functional>
#include <string>

namespace brisko {

class SceneManager;
struct GameSettings;

// The last PIN the game's own development service sent to a number (its
// nine digits); empty for none.
using DevPinSource = std::function<std::string(const std::string&)>;

// Registers every scene the game has, by index; `settings` must outlive them.
// With `devPinFor`, the menu's PIN panel shows the PIN sent to the number
// being logged in.
void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings, DevPinSource devPinFor = {});

}  // namespace brisko
