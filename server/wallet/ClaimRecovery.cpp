#include "server/wallet/ClaimRecovery.h"

#include <chrono>

#include "engine/log/Log.h"
#include "server/storage/Clock.h"
#include "server/wallet/ClaimPayout.h"

namespace brisko {
namespace {

// A claim request is done with its gateway long before this; younger
// claims are left to it.
constexpr std::int64_t kInFlightMicros = 30 * 1'000'000LL;

}  // namespace

std::optional<ClaimFinish> FinishPayingClaim(Database& database, BillingGateway& billing,
                                             MobileMoneyGateway& mobileMoney, const DrawStore::PlayerClaim& claim) {
  const std::optional<bool> paid = PayClaim(billing, mobileMoney, claim.claim);
  if (!paid) return std::nullopt;
  ClaimFinish finish{*paid, false};
  database.Writes().RunAndWait(
      [&](Connection& c) { finish.settled = DrawStore::SettleClaim(c, claim.claim, claim.userId, *paid, NowMicros()); },
      claim.userId);
  return finish;
}

void ClaimRecovery::Start() {
  const std::int64_t started = NowMicros();
  // Whatever is paying at start was cut off, on this node at least.
  mPass.Start([this, started] { RunOnce(started); }, [this] { RunOnce(NowMicros() - kInFlightMicros); });
}

void ClaimRecovery::Stop() { mPass.Stop(); }

int ClaimRecovery::RunOnce(std::int64_t createdBefore) {
  int settled = 0;
  for (const DrawStore::PlayerClaim& claim : mDraws.PayingClaims(createdBefore)) {
    if (mPass.Stopping()) break;  // a long pass does not hold up a stop
    const auto finish = FinishPayingClaim(mDatabase, mBilling, mMobileMoney, claim);
    if (finish && finish->settled) ++settled;
  }
  if (settled > 0) LogWarn("settled " + std::to_string(settled) + " prize claims left paying");
  return settled;
}

}  // namespace brisko
