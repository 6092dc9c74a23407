#pragma once

#include <vector>

#include "tools/frames/FramePixels.h"

namespace brisko {

// Pictures side by side on a dark sheet, each scaled (averaging, so small
// text stays smooth) to `height` rows, in rows no wider than `maxWidth`,
// in the order given.
[[nodiscard]] FramePixels ComposeContactSheet(const std::vector<FramePixels>& pictures, int height, int maxWidth);

}  // namespace brisko
