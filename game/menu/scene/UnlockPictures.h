#pragma once

#include <memory>

namespace brisko {

class Texture;

// The picture shared when a character is unlocked: a burst of rays in the
// character's own colours round a gold medal, so each unlock looks its own.
[[nodiscard]] std::shared_ptr<Texture> MakeUnlockPicture(int characterId);

}  // namespace brisko
