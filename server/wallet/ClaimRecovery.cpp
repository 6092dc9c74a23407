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

void ClaimRecovery::Start() {
  const std::int64_t started = NowMicros();
  // Whatever is paying at start was cut off, on this node at least.
  mPass.Start([this, started] { RunOnce(started); }, [this] { RunOnce(NowMicros() - kInFlightMicros); });
}

void ClaimRecovery::Stop() { mPass.Stop(); }

int ClaimRecovery::RunOnce(std::int64_t createdBefore) {
  int settled = 0;
  for (const auto& [claim, userId] : mDraws.PayingClaims(createdBefore)) {
    if (mPass.Stopping()) break;  // a long pass does not hold up a stop
    const std::optional<bool> paid = PayClaim(mBilling, mMobileMoney, claim);
    if (!paid) continue;
    bool moved = false;
    mDatabase.Writes().RunAndWait(
        [&, &claim = claim, &userId = userId](Connection& c) {
          moved = DrawStore::SettleClaim(c, claim, userId, *paid, NowMicros());
        },
        userId);
    if (moved) ++settled;
  }
  if (settled > 0) LogWarn("settled " + std::to_string(settled) + " prize claims left paying");
  return settled;
}

}  // namespace brisko
