#include "runner/StartRot.h"

#include "platform/core/Transform.h"

namespace brisko {

void StartRot::FixedUpdate() { transform().Rotate(Vector3(0, 0, 1)); }

}  // namespace brisko
