#pragma once

#include <optional>
#include <string_view>

#include "server/storage/Connection.h"
#include "server/storage/Records.h"
#include "server/storage/SqlTypes.h"

namespace brisko {

// Rows of the queries, read in the order of their columns.
[[nodiscard]] UserRecord ReadUser(const SqlRow& row);
// id, mobile, name, location, blocked, best_score, best_at,
// token_generation, from column `first` on.
[[nodiscard]] PlayerRecord ReadPlayer(const SqlRow& row, int first = 0);
[[nodiscard]] ChallengeRecord ReadChallenge(const SqlRow& row);

// The last row of a query, read by `read`; nothing without a row.
template <class Read>
[[nodiscard]] auto QueryOne(Connection& c, std::string_view sql, const SqlParams& params, Read read)
    -> std::optional<decltype(read(std::declval<const SqlRow&>()))> {
  std::optional<decltype(read(std::declval<const SqlRow&>()))> record;
  c.Run(sql, params, [&](const SqlRow& row) { record = read(row); });
  return record;
}

}  // namespace brisko
