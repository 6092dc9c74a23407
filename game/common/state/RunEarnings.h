#pragma once

#include "engine/prefs/PreferenceStore.h"
#include "engine/settings/GameSettings.h"

namespace brisko {

// What a run earned stays earned whichever way the player leaves it: every
// way out of a run (and the score screen, as it opens) keeps the earnings
// here, and every run starts from a clean slate.

// What KeepRunEarnings kept, for a screen that counts it up.
struct KeptRun {
  int coins = 0;       // the run's coins, now in the bank
  int bankBefore = 0;  // the bank before they were added
  int distance = 0;    // the run's score
  int bestBefore = 0;  // the best score before this run
  bool newBest = false;
};

// Adds the run's coins to the bank and stores it (with its hash when
// `settings` is given), then sets the run's coins to 0, so a second call
// banks nothing; stores the run's score as the best when it beats it.
KeptRun KeepRunEarnings(const GameSettings* settings, PreferenceStore& store);

// A run from the start: score 0, no coins, the next coin revive at its
// first price.
void StartFreshRun();

}  // namespace brisko
