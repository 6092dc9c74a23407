/*
 * Sets the fill's width each frame from the highest progress reached so far.
 */
#include "game/startup/scene/StartUpProgress.h"

#include <algorithm>

#include "engine/ui/RectLayout.h"
#include "game/common/kit/LoadProgress.h"
#include "game/startup/InitLoader.h"

namespace brisko {

void StartUpProgress::Update() {
  if (loader == nullptr || fill == nullptr) return;
  const float steps = std::min(1.0f, static_cast<float>(loader->i) / InitLoader::kHandOverStep);
  const float answer = loader->reviewAnswered() ? 1.0f : 0.0f;
  const float progress = (steps + answer + LoadProgress::Fraction()) / 3;
  // A retry sets the review check running again and takes its third away, for example from 0.67
  // back to 0.33; the maximum keeps the bar where it was.
  mShown = std::max(mShown, progress);
  fill->SetSizeDelta({width * mShown, fill->sizeDelta.y});
}

}  // namespace brisko
