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

// A day's budget is split into a row for each writer: a writer takes from
// its own row and only borrows from another's when its own is short, so
// writers running in parallel do not wait for each other's commit (nor
// lock two rows in opposite orders). Each shard holds at least eight of
// the largest gifts, so a small budget stays one row.
constexpr std::int64_t kMostShards = 64;
constexpr std::int64_t kLargestGiftsAShard = 8;
constexpr int kTakeTries = 4;

std::int64_t ShardsFor(std::int64_t budgetMb, std::int64_t largestMb, int writers) {
  return std::clamp<std::int64_t>(budgetMb / std::max<std::int64_t>(1, largestMb * kLargestGiftsAShard), 1,
                                  std::min<std::int64_t>(writers, kMostShards));
}

// What each of `shards` holds of `mb`: an even share, the rest in the first.
std::int64_t ShareOf(std::int64_t mb, std::int64_t shards, std::int64_t shard) {
  return mb / shards + (shard == 0 ? mb % shards : 0);
}

void OpenDay(Connection& c, const std::string& day, std::int64_t budgetMb, std::int64_t largestMb, int writers) {
  const std::int64_t shards = ShardsFor(budgetMb, largestMb, writers);
  for (std::int64_t shard = 0; shard < shards; ++shard) {
    c.Run(q::kOpenBudget, {day, shard, ShareOf(budgetMb, shards, shard)});
  }
}

// `mb` of the day's budget, from this writer's shard when it has room.
bool TakeBudget(Connection& c, const RewardStore::RedeemInput& in, std::int64_t mb) {
  const std::int64_t own = c.WriterSlot() % kMostShards;
  const std::int64_t largest = *std::max_element(in.sizesMb.begin(), in.sizesMb.end());
  for (int attempt = 0; attempt < kTakeTries; ++attempt) {
    if (c.Run(q::kTakeBudget, {in.day, mb, own}) == 1) return true;
    const auto room = QueryOne(c, q::kBudgetRoom, {in.day, mb}, [](const SqlRow& row) {
      return std::pair{row.Int(0), row.Int(1)};
    });
    if (!room || room->first == 0) {
      OpenDay(c, in.day, in.dailyBudgetMb, largest, in.writers);
    } else if (room->second == 0) {
      return false;  // no shard has room; another writer took the one chosen otherwise
    }
  }
  return false;
}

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
  const auto budget = QueryOne(*mDatabase.Read(), q::kBudgetOfDay, {day}, [](const SqlRow& row) {
    return row.Int(2) == 0 ? std::nullopt : std::optional<Budget>(Budget{row.Int(0), row.Int(1)});
  });
  return budget ? *budget : std::nullopt;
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
  // One roll a session, whatever the retries: a repeat, with a fresh nonce
  // or none, gets the first outcome again (a gift is not granted twice).
  if (c.Run(q::kTakeRoll, {in.sessionId, in.now}) != 1) {
    const std::int64_t rolled = c.QueryInt(q::kRollOfSession, {in.sessionId}).value_or(0);
    if (rolled > 0) {
      outcome.status = RedeemStatus::Granted;
      outcome.sizeMb = rolled;
    }
    return outcome;
  }
  if (!in.lucky) return outcome;

  // The player's day row is locked first, so the counts below cannot be
  // passed by a redeem of the same player on another writer.
  const std::int64_t grantsToday =
      QueryOne(c, q::kLockDay, {in.userId, in.day}, [](const SqlRow& row) { return row.Int(0); }).value_or(0);
  if (grantsToday >= in.perUserPerDay) return outcome;
  if (c.QueryInt(q::kSessionGrants, {in.sessionId}).value_or(0) >= in.perSession) return outcome;
  for (std::int64_t size : SizesToTry(in.sizeMb, in.sizesMb)) {
    if (!TakeBudget(c, in, size)) continue;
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
    c.Run(q::kSetRoll, {in.sessionId, size});
    outcome.status = RedeemStatus::Granted;
    outcome.sizeMb = size;
    return outcome;
  }
  return outcome;
}

bool RewardStore::SetBudget(Connection& c, const std::string& day, std::int64_t budgetMb, std::int64_t largestMb,
                            int writers) {
  // Every shard locked first: what they gave cannot change meanwhile.
  std::vector<std::pair<std::int64_t, std::int64_t>> shards;  // shard, used
  c.Run(q::kLockBudget, {day}, [&](const SqlRow& row) { shards.emplace_back(row.Int(0), row.Int(1)); });
  if (shards.empty()) {
    OpenDay(c, day, budgetMb, largestMb, writers);
    return true;
  }
  std::int64_t used = 0;
  for (const auto& shard : shards) used += shard.second;
  if (used > budgetMb) return false;
  std::sort(shards.begin(), shards.end());
  const auto count = static_cast<std::int64_t>(shards.size());
  for (std::int64_t i = 0; i < count; ++i) {
    const auto [shard, gave] = shards[static_cast<std::size_t>(i)];
    c.Run(q::kSetShardBudget, {day, shard, gave + ShareOf(budgetMb - used, count, i)});
  }
  return true;
}

}  // namespace brisko
