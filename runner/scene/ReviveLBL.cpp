/*
 * Enabling the notice writes RevVal into its label and zeroes a clock of unscaled seconds. Update
 * advances that clock, tints the label by NoticeFade's factor, and past the end disables label and
 * component alike, so showing it again takes a fresh enable.
 */
#include "runner/scene/ReviveLBL.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "runner/LerpMover.h"
#include "runner/scene/NoticeFade.h"
#include "texts/FontSet.h"
#include "texts/ShowText.h"

namespace brisko {

void ReviveLBL::OnEnable() {
  if (text != nullptr) {
    const LerpMover* lerp = LerpMover::Instance();
    ShowText(*text, lerp != nullptr ? lerp->Fonts() : FontSet::Game(), TextKey::kReviveNotice,
             {std::to_string(RevVal)});
    text->SetEnabled(true);
  }
  mTimeLimit = 0;
}

void ReviveLBL::Update() {
  mTimeLimit += Time::unscaledDeltaTime;
  if (NoticeFade::Over(mTimeLimit)) {
    if (text != nullptr) text->SetEnabled(false);
    SetEnabled(false);
  } else if (const auto factor = NoticeFade::ColourFactor(mTimeLimit)) {
    mSmoothStep = *factor;
    if (text != nullptr) text->color = kWhite * mSmoothStep;
  }
}

}  // namespace brisko
