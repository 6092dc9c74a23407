#include "server/admin/WalletActions.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "server/auth/PinHash.h"
#include "server/auth/SecureRandom.h"
#include "server/storage/Clock.h"
#include "server/storage/RewardStore.h"
#include "server/storage/WalletStore.h"

namespace brisko {
namespace {

constexpr std::int64_t kCardsPerTransaction = 1000;
constexpr auto kBetweenBatches = std::chrono::milliseconds(20);

}  // namespace

std::string IssueCardBatch(Database& database, const WalletSettings& wallet, std::int64_t count, int lives,
                           const std::function<void(const std::vector<IssuedCard>&)>& committed) {
  const std::string batch = RandomHex(6);
  std::int64_t issued = 0;
  while (issued < count) {
    std::vector<IssuedCard> cards;
    const auto wanted = static_cast<std::size_t>(std::min(kCardsPerTransaction, count - issued));
    database.Writes().RunAndWait([&](Connection& c) {
      cards.clear();
      const std::int64_t now = NowMicros();
      while (cards.size() < wanted) {
        IssuedCard card{RandomHex(6), RandomDigits(static_cast<std::size_t>(wallet.cardPinLength))};
        // A PIN (or serial) already issued is drawn again.
        if (WalletStore::IssueCard(c, HashCardPin(wallet.cardKey, card.pin), card.serial, lives, now, batch)) {
          cards.push_back(std::move(card));
        }
      }
    });
    committed(cards);
    issued += static_cast<std::int64_t>(cards.size());
    // SQLite's busy writers retry after sleeps of their own: a moment
    // between batches lets the service's writer in rather than the next batch.
    if (issued < count) std::this_thread::sleep_for(kBetweenBatches);
  }
  return batch;
}

DayBudget RewardBudgetOf(Database& database, const RewardSettings& rewards, const std::string& day) {
  const auto budget = RewardStore(database).BudgetOf(day);
  return {day, budget ? budget->budgetMb : rewards.dailyBudgetMb, budget ? budget->usedMb : 0, !budget};
}

bool SetRewardBudget(Database& database, const ServiceSettings& settings, const std::string& day, std::int64_t budgetMb) {
  // The writers of the service's database, one shard of a day's budget each.
  const int writers = database.Dialect() == SqlDialect::Postgres ? settings.postgresWriters : 1;
  const auto& sizes = settings.rewards.sizesMb;
  const std::int64_t largest = *std::max_element(sizes.begin(), sizes.end());
  bool set = false;
  database.Writes().RunAndWait([&](Connection& c) { set = RewardStore::SetBudget(c, day, budgetMb, largest, writers); });
  return set;
}

}  // namespace brisko
