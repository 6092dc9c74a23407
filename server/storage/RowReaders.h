#pragma once

#include "server/storage/Records.h"
#include "server/storage/SqlTypes.h"

namespace brisko {

// Rows of the queries, read in the order of their columns.
[[nodiscard]] UserRecord ReadUser(const SqlRow& row);
// id, mobile, name, location, blocked, best_score, best_at,
// token_generation, from column `first` on.
[[nodiscard]] PlayerRecord ReadPlayer(const SqlRow& row, int first = 0);
[[nodiscard]] ChallengeRecord ReadChallenge(const SqlRow& row);

}  // namespace brisko
