/*
 * Shares one contact handler among the pickup kinds, each supplying its runner call through Apply.
 */
#include "game/runner/PowerUpPickup.h"

#include "engine/core/Transform.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/SFX_C.h"

namespace brisko {

void PowerUpPickup::Start() { Lerp = LerpMover::Instance(); }

void PowerUpPickup::OnTriggerEnter(Collider& /*other*/) {
  // Moved rather than deactivated: AttachDuePickup places it again without switching it on.
  transform().SetPosition(kHidden);
  if (Flash) {
    // A flash under way starts again.
    Flash->SetEnabled(false);
    Flash->SetEnabled(true);
  }
  // Covers a Start that found no runner instance.
  if (!Lerp) Lerp = LerpMover::Instance();
  if (Lerp) Apply(*Lerp);
}

void ObMagnet::Apply(LerpMover& lerp) { lerp.HitMagnet(); }

void ObShield::Apply(LerpMover& lerp) { lerp.HitSheild(); }

void ObBoost::Apply(LerpMover& lerp) { lerp.HitBoost(); }

void ObATM::Apply(LerpMover& lerp) { lerp.HitATM(); }

}  // namespace brisko
