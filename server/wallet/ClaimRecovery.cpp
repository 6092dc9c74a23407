#include "server/wallet/ClaimRecovery.h"

#include <chrono>

#include "engine/log/Log.h"
#include "server/storage/Clock.h"
#include "server/wallet/ClaimPayout.h"

namespace brisko {
namespace {

constexpr auto kEvery = std::chrono::minutes(1);
// A claim request is done with its gateway long before this; younger
// claims are left to it.
constexpr std::int64_t kInFlightMicros = 30 * 1'000'000LL;

}  // namespace

void ClaimRecovery::Start() {
  const std::int64_t started = NowMicros();
  mThread = std::thread([this, started] {
    // Whatever is paying at start was cut off, on this node at least.
    Pass(started);
    std::unique_lock lock(mMutex);
    while (!mWake.wait_for(lock, kEvery, [this] { return mStopping; })) {
      lock.unlock();
      Pass(NowMicros() - kInFlightMicros);
      lock.lock();
    }
  });
}

void ClaimRecovery::Stop() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  if (mThread.joinable()) mThread.join();
}

void ClaimRecovery::Pass(std::int64_t createdBefore) {
  try {
    RunOnce(createdBefore);
  } catch (const std::exception& e) {
    LogWarn("claim recovery failed, tried again in a minute: " + std::string(e.what()));
  }
}

int ClaimRecovery::RunOnce(std::int64_t createdBefore) {
  int settled = 0;
  for (const auto& [claim, userId] : mDraws.PayingClaims(createdBefore)) {
    {
      std::lock_guard lock(mMutex);
      if (mStopping) break;
    }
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
