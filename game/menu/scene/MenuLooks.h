#pragma once

#include "engine/core/Math.h"

namespace brisko {

// The menu's deep blue behind everything: the stage camera clears to it, so
// the character panel can leave its middle open on the model.
inline constexpr Color kMenuBackdrop{0.04f, 0.06f, 0.16f, 1};

}  // namespace brisko
