/*
 * Blocks players, credits prepaid lines and converts between rupees and cents. Amounts are whole
 * cents throughout, so no rounding can occur.
 */
#include "server/admin/PlayerActions.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "server/auth/SecureRandom.h"
#include "server/gateways/LedgerBillingGateway.h"
#include "server/storage/AccountStore.h"

namespace brisko {

std::optional<UserRecord> SetPlayerBlocked(Database& database, const std::string& mobile, bool blocked,
                                           PlayerIndex* index) {
  std::optional<PlayerChange> change;
  database.Writes().RunAndWait([&](Connection& c) { change = AccountStore::SetBlocked(c, mobile, blocked); });
  // No change means no player has the number; the index is then left alone.
  if (!change) return std::nullopt;
  if (index) index->Apply(*change);
  return AccountStore(database).FindUserByMobile(mobile);
}

BillingResult CreditPrepaidLine(Database& database, const std::string& mobile, std::int64_t cents) {
  LedgerBillingGateway billing(database);
  // A fresh random reference for each call makes two equal credits two separate requests.
  return billing.Credit({"admin-" + RandomHex(8), mobile, cents});
}

std::optional<std::int64_t> RupeesToCents(const std::string& text) {
  const std::size_t dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  const std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
  const auto digits = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // At most seven digits before the point keeps stoll and the multiplication far from overflow;
  // ".5" is refused for its empty whole part.
  if (whole.empty() || whole.size() > 7 || !digits(whole) || part.size() > 2 || !digits(part)) return std::nullopt;
  if (dot != std::string::npos && part.empty()) return std::nullopt;
  // One decimal counts tens of cents: "99.5" gives 9900 + 50 = 9950, "99.05" gives 9900 + 5 =
  // 9905.
  const std::int64_t cents = std::stoll(whole) * 100 +
                             (part.empty() ? 0 : std::stoll(part) * (part.size() == 1 ? 10 : 1));
  if (cents < 1 || cents > kMostCreditCents) return std::nullopt;
  return cents;
}

std::string CentsAsRupees(std::int64_t cents) {
  std::ostringstream text;
  // The sign is written apart because -5 / 100 is 0 and would lose it; -5 prints as "-0.05".
  text << (cents < 0 ? "-" : "") << std::llabs(cents) / 100 << "." << std::setw(2) << std::setfill('0')
       << std::llabs(cents) % 100;
  return text.str();
}

}  // namespace brisko
