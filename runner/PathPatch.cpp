/*
 * Parks a track piece at x = -300 until it is placed again.
 */
#include "runner/PathPatch.h"

#include "platform/core/Transform.h"

namespace brisko {

void PathPatch::ResetPatch() { transform().SetPosition(Vector3(-300, 0, 0)); }

}  // namespace brisko
