#pragma once

#include <string>

namespace brisko {

struct GameSettings;

// Points the game's four service bases (the service, the daily-challenge
// reads, the review check, the prize draw) at `base`, before the scenes
// that copy them are registered.
void UseServiceBase(GameSettings& settings, const std::string& base);

// An empty service base is the game without a service: the runner plays
// offline and no scene calls out.
void UseNoService(GameSettings& settings);

}  // namespace brisko
