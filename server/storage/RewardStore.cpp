#include "server/storage/RewardStore.h"

#include <algorithm>
#include <functional>

#include "protocol/Signatures.h"
#include "server/storage/AccountStore.h"
#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"

namespace brisko {
namespace {

namespace q = queries::rewards;

// A nonce or a redeem only needs the session open: no score comes with it.
constexpr PlayStore::Plausibility kAnyScore{0, 0};

struct StoredNonce {
  std::string nonce;
  std::int64_t expiresAt = 0;
};

// The sizes to try: the one drawn, then each smaller one, largest first.
std::vector<std::int64_t> SizesToTry(std::int64_t drawn, std::vector<std::int64_t> sizes) {
  std::sort(sizes.begin(), sizes.end(), std::greater<>());
  std::vector<std::int64_t> tries{drawn};
  for (std::int64_t size : sizes) {
    if (size < drawn) tries.push_back(size);
  }
  return tries;
}

}  // namespace

std::optional<RewardStore::Budget> RewardStore::BudgetOf(const std::string& day) {
  return QueryOne(*mDatabase.Read(), q::kBudgetOfDay, {day},
                  [](const SqlRow& row) { return Budget{row.Int(0), row.Int(1)}; });
}

PlayStore::SessionCheck RewardStore::IssueNonce(Connection& c, const NonceInput& in) {
  const auto check = PlayStore::CheckSession(c, in.sessionId, in.userId, 0, in.now, kAnyScore);
  if (check == PlayStore::SessionCheck::Open) c.Run(q::kIssueNonce, {in.sessionId, in.nonce, in.expiresAt});
  return check;
}

RewardStore::RedeemOutcome RewardStore::Redeem(Connection& c, const RedeemInput& in, DataBundleGateway& gifts) {
  RedeemOutcome outcome;
  outcome.session = PlayStore::CheckSession(c, in.sessionId, in.userId, 0, in.now, kAnyScore);
  if (outcome.session != PlayStore::SessionCheck::Open) {
    outcome.status = RedeemStatus::BadSession;
    return outcome;
  }
  if (in.nonceDigest) {
    const auto stored = QueryOne(c, q::kNonceOfSession, {in.sessionId}, [](const SqlRow& row) {
      return StoredNonce{row.Text(0), row.Int(1)};
    });
    // Another session's nonce, or none asked for, does not match.
    if (!stored || !DigestsEqual(*in.nonceDigest, RunnerRedeemNonceDigest(*in.signing, stored->nonce))) {
      outcome.status = RedeemStatus::WrongNonce;
      return outcome;
    }
    if (c.Run(q::kSpendNonce, {in.sessionId, stored->nonce, in.now}) != 1) {
      outcome.status = stored->expiresAt <= in.now ? RedeemStatus::NonceExpired : RedeemStatus::NonceSpent;
      return outcome;
    }
  }
  if (!in.lucky) return outcome;

  // The player's day row is locked first, so the counts below cannot be
  // passed by a redeem of the same player on another writer.
  const std::int64_t grantsToday =
      QueryOne(c, q::kLockDay, {in.userId, in.day}, [](const SqlRow& row) { return row.Int(0); }).value_or(0);
  if (grantsToday >= in.perUserPerDay) return outcome;
  if (c.QueryInt(q::kSessionGrants, {in.sessionId}).value_or(0) >= in.perSession) return outcome;
  c.Run(q::kOpenBudget, {in.day, in.dailyBudgetMb});
  for (std::int64_t size : SizesToTry(in.sizeMb, in.sizesMb)) {
    if (c.Run(q::kTakeBudget, {in.day, size}) != 1) continue;
    c.Run(q::kCountGrant, {in.userId, in.day});
    DataGrant grant;
    grant.source = DataGrant::Source::Reward;
    grant.playSession = in.sessionId;
    grant.userId = in.userId;
    grant.mobile = AccountStore::MobileOf(c, in.userId).value_or("");
    grant.megabytes = size;
    grant.rewardType = in.rewardType;
    grant.grantedAt = in.now;
    gifts.Grant(c, grant);
    outcome.status = RedeemStatus::Granted;
    outcome.sizeMb = size;
    return outcome;
  }
  return outcome;
}

bool RewardStore::SetBudget(Connection& c, const std::string& day, std::int64_t budgetMb) {
  return c.Run(q::kSetBudget, {day, budgetMb}) == 1;
}

}  // namespace brisko
