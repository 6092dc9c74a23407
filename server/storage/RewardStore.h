#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/SigningTexts.h"
#include "server/gateways/DataBundleGateway.h"
#include "server/storage/Connection.h"
#include "server/storage/Database.h"
#include "server/storage/PlayStore.h"

namespace brisko {

// The rewards of the spin wheel: the runner's redeem nonces, each day's
// data budget and the grants of each player and day. The grants
// themselves go through the data-bundle gateway. Reads borrow a
// connection; writes are transaction bodies for the write queue.
class RewardStore {
 public:
  explicit RewardStore(Database& database) : mDatabase(database) {}

  struct Budget {
    std::int64_t budgetMb = 0;
    std::int64_t usedMb = 0;
  };
  // Nothing when the day has not given or been set yet.
  [[nodiscard]] std::optional<Budget> BudgetOf(const std::string& day);

  struct NonceInput {
    std::string sessionId;
    std::string userId;
    std::string nonce;
    std::int64_t now = 0;
    std::int64_t expiresAt = 0;
  };
  // Open: the nonce is now the session's outstanding one.
  static PlayStore::SessionCheck IssueNonce(Connection& c, const NonceInput& in);

  // What a redeem may give, decided before the transaction (by chance).
  struct RedeemInput {
    std::string sessionId;
    std::string userId;
    std::optional<std::string> nonceDigest;  // the runner's form field
    const SigningTexts* signing = nullptr;   // to check it
    std::int64_t now = 0;
    std::string day;
    bool lucky = false;       // the chance fell on a gift
    std::int64_t sizeMb = 0;  // the size drawn; a smaller one of `sizesMb` when the budget is short
    std::vector<std::int64_t> sizesMb;
    int perSession = 1;
    int perUserPerDay = 3;
    std::int64_t dailyBudgetMb = 0;  // a day without a budget of its own gets this
    int writers = 1;                 // the database's writers, one shard of the day's budget each
    std::string rewardType;
  };
  enum class RedeemStatus { Granted, NothingToGive, BadSession, WrongNonce, NonceSpent, NonceExpired };
  struct RedeemOutcome {
    RedeemStatus status = RedeemStatus::NothingToGive;
    PlayStore::SessionCheck session = PlayStore::SessionCheck::Open;
    std::int64_t sizeMb = 0;
  };
  // With a nonce (the runner) the outstanding nonce is checked and spent,
  // gift or not. A gift is granted through `gifts` in the same transaction.
  // A session is rolled once: its later redeems get the first outcome.
  static RedeemOutcome Redeem(Connection& c, const RedeemInput& in, DataBundleGateway& gifts);

  // A day's budget; false when the day gave more already. The largest gift
  // and the writers decide the shards of a day not begun.
  static bool SetBudget(Connection& c, const std::string& day, std::int64_t budgetMb, std::int64_t largestMb,
                        int writers);

 private:
  Database& mDatabase;
};

}  // namespace brisko
