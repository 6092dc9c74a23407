#include "game/runner/Rewards.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/runner/LerpMover.h"
#include "game/runner/Magnet.h"

namespace brisko {

void Rewards::Start() {
  Lerp = LerpMover::Instance();
  mMagnet = gameObject().GetComponent<Magnet>();
}

void Rewards::OnTriggerEnter(Collider& other) {
  if (!Lerp) Lerp = LerpMover::Instance();
  const bool flying = mMagnet && mMagnet->enabled();
  if (other.gameObject().CompareTag("R") && !flying) {
    if (Lerp) Lerp->HitCoin();
    gameObject().SetActive(false);
    return;
  }
  // The magnet's volume (or the runner meeting a coin already in flight):
  // the coin counts when its flight ends.
  if (mMagnet) mMagnet->SetEnabled(true);
}

}  // namespace brisko
