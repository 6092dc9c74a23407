#pragma once

#include "engine/settings/GameSettings.h"
#include "protocol/SigningTexts.h"

namespace brisko {

// The nine signing texts of the game's settings, as the signatures take them.
[[nodiscard]] inline SigningTexts SigningTextsOf(const GameSettings& s) {
  return {s.SaltA, s.SaltB, s.SaltC, s.SaltD, s.SaltE, s.SaltF, s.SaltG, s.SaltH, s.SaltI};
}

}  // namespace brisko
