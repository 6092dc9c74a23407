/*
 * Hides pieces by moving their local z rather than switching them off: OnEnable sets it by index,
 * and OnDisable copies one shown piece's position to a partner Limit places on.
 */
#include "game/runner/IllusionObs.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace brisko {

namespace {

void SetDepth(Transform* piece, float z) {
  if (!piece) return;
  Vector3 p = piece->localPosition();
  p.z = z;
  piece->SetLocalPosition(p);
}

}  // namespace

void IllusionObs::OnEnable() {
  for (size_t k = 0; k < ob_Ary.size(); ++k) SetDepth(ob_Ary[k], static_cast<int>(k) < Limit ? 0.0f : kOutOfSight);
}

void IllusionObs::OnDisable() {
  const int count = static_cast<int>(ob_Ary.size());
  if (count == 0 || Limit <= 0) return;
  ind = Random::Range(0, Limit < count ? Limit : count);
  jth = ind + Limit;
  // With Limit 2 and 3 pieces, ind 1 gives 3, which is held to the last index, 2.
  if (jth > count - 1) jth = count - 1;
  Transform* shown = ob_Ary[static_cast<size_t>(ind)];
  Transform* hidden = ob_Ary[static_cast<size_t>(jth)];
  if (!shown || !hidden) return;
  hidden->SetLocalPosition(shown->localPosition());
  if (hidden != shown) SetDepth(shown, kOutOfSight);
}

}  // namespace brisko
