/*
 * Multiplies the shared step on the right, so the turn follows the object's own axis.
 */
#include "runner/StartRot.h"

#include "platform/core/Transform.h"
#include "runner/SpinStep.h"

namespace brisko {

void StartRot::FixedUpdate() { transform().SetLocalRotation(transform().localRotation() * SpinStep(2)); }

}  // namespace brisko
