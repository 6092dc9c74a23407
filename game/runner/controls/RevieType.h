#pragma once

namespace brisko {

// The kind of stored life the game-over screen offers (or a purchase gave).
enum class RevieType : int { ScratchRevive = 0, DataCardRrevive = 1, VexaTolviRevive = 2 };

}  // namespace brisko
