/*
 * Turns its own local rotation by SpinStep, which Coins::OnEnable copies.
 */
#include "game/runner/CoinsRef.h"

#include "engine/core/Transform.h"
#include "game/runner/SpinStep.h"

namespace brisko {

void CoinsRef::FixedUpdate() { transform().SetLocalRotation(transform().localRotation() * SpinStep(1)); }

}  // namespace brisko
