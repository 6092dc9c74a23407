/*
 * Turns a trigger contact into a runner hit: one shared handler stores a collider in the int_
 * holder, then calls the kind's own Report.
 */
#include "game/runner/ObstacleHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/runner/LerpMover.h"
#include "game/runner/int_.h"

namespace brisko {

void ObstacleHit::Start() {
  Lerp = LerpMover::Instance();
  mHolder = int_::Instance();
}

void ObstacleHit::OnTriggerEnter(Collider& other) {
  // Looked up again in case Start found no instance.
  if (!Lerp) Lerp = LerpMover::Instance();
  if (!mHolder) mHolder = int_::Instance();
  // Stored before Report, so the holder already has the volume when the runner handles the hit.
  if (mHolder) mHolder->other = VolumeToHold(other);
  if (Lerp) Report(*Lerp);
}

void Obstacle::Report(LerpMover& lerp) { lerp.HitObstacle(); }

Collider* ObstacleUnder::VolumeToHold(Collider& /*entering*/) { return gameObject().GetComponent<Collider>(); }

void ObstacleUnder::Report(LerpMover& lerp) { lerp.HitObstacleUnder(); }

Collider* ObstacleOverOrUnder::VolumeToHold(Collider& /*entering*/) { return gameObject().GetComponent<Collider>(); }

void ObstacleOverOrUnder::Report(LerpMover& lerp) { lerp.HitObstacleOverOrUnder(); }

}  // namespace brisko
