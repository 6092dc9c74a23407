/*
 * Multiplies one SpinStep onto its own local rotation per fixed step.
 */
#include "game/runner/Coins1.h"

#include "engine/core/Transform.h"
#include "game/runner/SpinStep.h"

namespace brisko {

void Coins1::FixedUpdate() { transform().SetLocalRotation(transform().localRotation() * SpinStep(0)); }

}  // namespace brisko
