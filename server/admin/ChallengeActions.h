#pragma once

#include <optional>
#include <string>

#include "server/storage/ChallengeStore.h"
#include "server/storage/Database.h"

namespace brisko {

// Setting a day's challenge, for the admin commands and the console alike.
struct ChallengeSetting {
  std::string field;                      // the field at fault ("date", "type"), or empty
  std::string problem;                    // empty when it was set
  bool taken = false;                     // the day has a challenge already, or is played (409)
  std::optional<ChallengeRecord> before;  // the challenge it replaced
  ChallengeRecord challenge;
};

// `day`, `type` (run or coins), `goal`, `gifts`, `amount` (MB) and
// `rewardType` of `wanted` are checked; the id and the gifts left are made.
// With `replace`, a day that has a challenge gets `wanted` instead, but only
// a day after `today`: players may have played today's, so changing it
// mid-day would be unfair to them.
ChallengeSetting SetDailyChallenge(Database& database, ChallengeStore& challenges, const std::string& today,
                                   const ChallengeRecord& wanted, bool replace);

}  // namespace brisko
