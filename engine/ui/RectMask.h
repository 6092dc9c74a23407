#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Clips the elements under it to its own rectangle, for drawing and for
// presses (a scroll view's viewport).
class RectMask : public Component {};

}  // namespace brisko
