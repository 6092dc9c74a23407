/*
 * Each pass claims a stale purchase by moving it from charging to refunding, refunds it through
 * billing, and only then marks it refused. If a pass stops between those steps, the purchase stays
 * in refunding, where a later pass can pick it up.
 */
#include "server/wallet/PurchaseRecovery.h"

#include <chrono>

#include "engine/log/Log.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

// A request gives up on billing long before this.
constexpr std::int64_t kChargingForMicros = 2 * 60 * 1'000'000LL;
constexpr std::int64_t kRefundingForMicros = 30 * 1'000'000LL;
constexpr int kFailed = 500;

}  // namespace

void PurchaseRecovery::Start() {
  mPass.Start({}, [this] { RunOnce(NowMicros()); });
}

void PurchaseRecovery::Stop() { mPass.Stop(); }

int PurchaseRecovery::RunOnce(std::int64_t now) {
  int refunded = 0;
  for (const auto& stale : mWallet.StalePurchases(now - kChargingForMicros, now - kRefundingForMicros)) {
    // A purchase already refunding needs no new claim, only its refund and final move. One still
    // charging counts as ours only if the move out of charging succeeds.
    bool mine = stale.state == "refunding";
    if (!mine) {
      mDatabase.Writes().RunAndWait([&](Connection& c) {
        mine = WalletStore::MovePurchase(c, stale.key, "charging", "refunding", kFailed, now);
      });
    }
    if (!mine) continue;  // settled meanwhile
    mBilling.Refund({stale.key, stale.mobile, 0});
    mDatabase.Writes().RunAndWait(
        [&](Connection& c) { WalletStore::MovePurchase(c, stale.key, "refunding", "refused", kFailed, now); });
    ++refunded;
  }
  if (refunded > 0) LogWarn("refunded " + std::to_string(refunded) + " purchases left unsettled");
  return refunded;
}

}  // namespace brisko
