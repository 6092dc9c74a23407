/*
 * Multiplies a shared one-degree step on the right, so the object turns about its own local axis.
 */
#include "game/runner/StartRot.h"

#include "engine/core/Transform.h"
#include "game/runner/SpinStep.h"

namespace brisko {

void StartRot::FixedUpdate() { transform().SetLocalRotation(transform().localRotation() * SpinStep(2)); }

}  // namespace brisko
