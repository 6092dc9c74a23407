/*
 * Parks a track piece by position alone; scale and rotation stay.
 */
#include "game/runner/PathPatch.h"

#include "engine/core/Transform.h"

namespace brisko {

void PathPatch::ResetPatch() { transform().SetPosition(Vector3(-300, 0, 0)); }

}  // namespace brisko
