#pragma once

#include "engine/core/Math.h"

namespace brisko {

class Transform;
class UiKit;

// Where the platform has no camera to track the marker in (the browser),
// a line on an AR game's panel saying that it plays on the simulated table;
// nothing anywhere else. Drawn to be read over the moving picture.
void AddSimulatedTableNote(UiKit& kit, Transform& panel, Vector2 anchor);

}  // namespace brisko
