#include "server/wallet/PrizeClaim.h"

#include "server/auth/SecureRandom.h"
#include "server/http/AwaitOffThread.h"
#include "server/http/AwaitWrite.h"
#include "server/storage/Clock.h"
#include "server/storage/DrawStore.h"
#include "server/wallet/ClaimPayout.h"
#include "server/wallet/PlayerLine.h"

namespace brisko {

asio::awaitable<ClaimAnswer> ClaimPrize(WalletServices& s, const std::string& userId, PrizeKind path,
                                        std::int64_t autoPayoutLimit) {
  const auto lookUp = [&s, userId] { return LineOfPlayer(s.accounts, s.directory, userId); };
  const PlayerLine line = co_await AwaitOffThread<PlayerLine>(s.blocking, lookUp);

  DrawStore::ClaimInput in;
  in.userId = userId;
  in.mobile = line.mobile;
  in.path = path;
  in.claimId = RandomHex(12);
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
  const auto pay = [&s, claim = outcome.claim] { return PayClaim(s.billing, s.mobileMoney, claim); };
  const std::optional<bool> paid = co_await AwaitOffThread<std::optional<bool>>(s.blocking, pay);
  if (!paid) co_return ClaimAnswer::Failed;
  const auto settle = [claim = outcome.claim, userId, done = *paid](Connection& c) {
    return DrawStore::SettleClaim(c, claim, userId, done, NowMicros());
  };
  co_await AwaitWrite<bool>(s.database.Writes(), userId, settle);
  co_return *paid ? ClaimAnswer::Claimed : ClaimAnswer::Failed;
}

}  // namespace brisko
