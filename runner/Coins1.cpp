/*
 * Turns a decoration by adding one step to its current rotation.
 */
#include "runner/Coins1.h"

#include "platform/core/Transform.h"
#include "runner/SpinStep.h"

namespace brisko {

void Coins1::FixedUpdate() { transform().SetLocalRotation(transform().localRotation() * SpinStep(0)); }

}  // namespace brisko
