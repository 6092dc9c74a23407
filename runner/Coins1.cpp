#include "runner/Coins1.h"

#include "platform/core/Transform.h"

namespace brisko {

void Coins1::FixedUpdate() { transform().Rotate(Vector3(1, 0, 0)); }

}  // namespace brisko
