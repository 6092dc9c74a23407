#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/config/ServiceSettings.h"
#include "server/storage/Database.h"

namespace brisko {

// Scratch cards and the reward budget, for the admin commands and the
// console alike.

struct IssuedCard {
  std::string serial;
  std::string pin;  // in the clear only until handed over: the database keeps its hash
};

// Makes `count` cards of `lives` in one new batch, 1,000 a transaction so
// that the service's writes wait for one at a time; `committed` gets each
// transaction's cards once they are kept. The batch's id. Throws when the
// database fails: the cards handed to `committed` before are kept, no others.
std::string IssueCardBatch(Database& database, const WalletSettings& wallet, std::int64_t count, int lives,
                           const std::function<void(const std::vector<IssuedCard>&)>& committed);

struct DayBudget {
  std::string day;
  std::int64_t budgetMb = 0;
  std::int64_t givenMb = 0;
  bool fromSettings = false;  // not set for the day: the setting's budget
};
[[nodiscard]] DayBudget RewardBudgetOf(Database& database, const RewardSettings& rewards, const std::string& day);
// False when the day has given more than `budgetMb` already.
bool SetRewardBudget(Database& database, const ServiceSettings& settings, const std::string& day, std::int64_t budgetMb);

}  // namespace brisko
