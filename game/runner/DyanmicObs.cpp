/*
 * Waits out a step timer, then rewrites the local y of three successive pieces, wrapping round the
 * end of ob_Ary, and switches itself off after one shuffle when static.
 */
#include "game/runner/DyanmicObs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/runner/TrackAssetManager.h"

namespace brisko {

void DyanmicObs::OnEnable() {
  // Starting at the limit makes the first fixed step after enabling shuffle at once; 19 counting
  // steps follow.
  mOb_Timer = kShuffleEvery - 1;
  i = 0;
  isStaticOB = trackAssetManager && trackAssetManager->isStaticObs;
}

void DyanmicObs::FixedUpdate() {
  if (mOb_Timer != kShuffleEvery - 1) {
    ++mOb_Timer;
    return;
  }
  mOb_Timer = 0;
  const int count = static_cast<int>(ob_Ary.size());
  if (count == 0) return;
  i = Random::Range(0, count);
  constexpr float kCross[] = {2, 0, -2};
  for (int m = 0; m < 3; ++m) {
    if (m > 0) i = (i + 1) % count;
    if (Transform* piece = ob_Ary[static_cast<size_t>(i)]) {
      piece->SetLocalPosition(Vector3(piece->localPosition().x, kCross[m], 0));
    }
  }
  if (isStaticOB) gameObject().SetActive(false);
}

}  // namespace brisko
