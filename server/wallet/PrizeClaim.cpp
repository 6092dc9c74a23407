/*
 * Carries a prize claim through four awaited steps: the directory lookup, the write that begins
 * the claim, the gateway call and the write that settles it. The claim is committed before money
 * is asked for, so a payout cut off midway leaves a row to ask about again. Only a ToPay outcome
 * of the first write goes on to the gateway.
 */
#include "server/wallet/PrizeClaim.h"

#include "engine/log/Log.h"
#include "server/auth/SecureRandom.h"
#include "server/gateways/AwaitGateway.h"
#include "server/http/AwaitWrite.h"
#include "server/storage/Clock.h"
#include "server/storage/DrawStore.h"
#include "server/wallet/ClaimPayout.h"
#include "server/wallet/PlayerLine.h"

namespace brisko {
namespace {

// Whether the operator paid the claim, asked on its gateway's own threads;
// nothing when its answer is unknown (it threw, took too long, or its
// gateway was too busy to be asked).
asio::awaitable<std::optional<bool>> Pay(WalletServices& s, const DrawStore::Claim& claim) {
  GatewayPool& pool = claim.channel == "mobile_money" ? s.gateways.mobileMoney : s.gateways.billing;
  // The claim is copied into the job, which runs on a pool thread and may outlast this wait.
  const auto pay = [&s, claim] { return PayClaimOrThrow(s.billing, s.mobileMoney, claim); };
  const auto unpaid = [](bool paid) { return !paid; };
  try {
    co_return co_await AwaitGateway<bool>(pool, pay, unpaid);
  } catch (const std::exception& e) {
    LogWarn("a prize payout got no answer; it is asked again later: " + std::string(e.what()));
  }
  co_return std::nullopt;
}

}  // namespace

asio::awaitable<ClaimAnswer> ClaimPrize(WalletServices& s, const std::string& userId, PrizeKind path,
                                        std::int64_t autoPayoutLimit) {
  const auto lookUp = [&s, userId] { return LineOfPlayer(s.accounts, s.directory, userId); };
  std::optional<PlayerLine> found;
  try {
    found = co_await AwaitGateway<PlayerLine>(s.gateways.directory, lookUp);
  } catch (const GatewayUnavailable& e) {
    LogWarn("a prize claim could not ask the directory: " + std::string(e.what()));
  }
  if (!found) co_return ClaimAnswer::Failed;  // nothing claimed yet
  const PlayerLine& line = *found;

  DrawStore::ClaimInput in;
  in.userId = userId;
  in.mobile = line.mobile;
  in.path = path;
  in.claimId = RandomHex(12);
  // A line the directory does not know counts as prepaid here, though PlayerLine::Prepaid() says
  // false for it; mobile money needs a known line.
  in.prepaid = !line.subscriber || !line.subscriber->postpaid;
  in.mobileMoney = line.subscriber && line.subscriber->mobileMoney;
  in.autoPayoutLimit = autoPayoutLimit;
  in.now = NowMicros();
  const auto begin = [in](Connection& c) { return DrawStore::BeginClaim(c, in); };
  const auto outcome = co_await AwaitWrite<DrawStore::ClaimOutcome>(s.database.Writes(), userId, begin);
  using Status = DrawStore::ClaimStatus;
  switch (outcome.status) {
    case Status::NoDraw: co_return ClaimAnswer::NoDraw;
    case Status::NothingToClaim: co_return ClaimAnswer::NothingToClaim;
    case Status::WrongPath: co_return ClaimAnswer::WrongPath;
    case Status::Recorded:
    case Status::AlreadyClaimed: co_return ClaimAnswer::Claimed;
    case Status::ToPay: break;
  }
  // Pays the claim the write returned, not `in`: it may be an earlier one still paying, with its
  // own id as the reference.
  const std::optional<bool> paid = co_await Pay(s, outcome.claim);
  // No answer is not a refusal: settling it as unpaid would free the prizes while the money may
  // have gone out.
  if (!paid) co_return ClaimAnswer::Failed;
  const auto settle = [claim = outcome.claim, userId, done = *paid](Connection& c) {
    return DrawStore::SettleClaim(c, claim, userId, done, NowMicros());
  };
  // The result is not used: ClaimRecovery may have settled the claim first, and the answer follows
  // the gateway either way.
  co_await AwaitWrite<bool>(s.database.Writes(), userId, settle);
  co_return *paid ? ClaimAnswer::Claimed : ClaimAnswer::Failed;
}

}  // namespace brisko
