#pragma once

#include <string>

#include "server/storage/ChallengeStore.h"
#include "server/storage/Database.h"

namespace brisko {

// Setting a day's challenge, for the admin commands and the console alike.
struct ChallengeSetting {
  std::string field;    // the field at fault ("date", "type"), or empty
  std::string problem;  // empty when it was set
  bool taken = false;   // the day has a challenge already
  ChallengeRecord challenge;
};

// `day`, `type` (run or coins), `goal`, `gifts`, `amount` (MB) and
// `rewardType` of `wanted` are checked; the id and the gifts left are made.
ChallengeSetting AddDailyChallenge(Database& database, ChallengeStore& challenges, const ChallengeRecord& wanted);

}  // namespace brisko
