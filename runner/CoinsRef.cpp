/*
 * Advances the rotation that Coins::OnEnable copies when a coin is enabled.
 */
#include "runner/CoinsRef.h"

#include "platform/core/Transform.h"
#include "runner/SpinStep.h"

namespace brisko {

void CoinsRef::FixedUpdate() { transform().SetLocalRotation(transform().localRotation() * SpinStep(1)); }

}  // namespace brisko
