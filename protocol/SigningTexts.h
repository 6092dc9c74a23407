#pragma once

#include <string>

namespace brisko {

// The nine signing texts the game and the service share (settings of both).
struct SigningTexts {
  std::string SaltA, SaltB, SaltC, SaltD, SaltE, SaltF, SaltG, SaltH, SaltI;
};

}  // namespace brisko
