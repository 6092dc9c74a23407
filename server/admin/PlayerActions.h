#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/gateways/BillingGateway.h"
#include "server/leaderboard/PlayerIndex.h"
#include "server/storage/Database.h"
#include "server/storage/Records.h"

namespace brisko {

// What the operator does to players, for the admin commands and the
// console alike.

// Blocks or unblocks the player of a (normalised) number; the player as it
// is now, or nothing when no player has the number. `index`, the player
// index of the node that made the change (null from the admin commands),
// takes it at once, so that node refuses the player's very next call;
// other nodes see it through their change feed.
std::optional<UserRecord> SetPlayerBlocked(Database& database, const std::string& mobile, bool blocked,
                                           PlayerIndex* index);

// Tops a prepaid line's balance up in the built-in billing.
BillingResult CreditPrepaidLine(Database& database, const std::string& mobile, std::int64_t cents);

// The most a balance credit may be, in cents (a million rupees).
inline constexpr std::int64_t kMostCreditCents = 1'000'000'00;

// "250", "99.5" or "99.50" rupees in cents, 0.01 to a million; nothing
// for anything else.
[[nodiscard]] std::optional<std::int64_t> RupeesToCents(const std::string& text);
// Cents as rupees with two decimals ("-12.05").
[[nodiscard]] std::string CentsAsRupees(std::int64_t cents);

}  // namespace brisko
