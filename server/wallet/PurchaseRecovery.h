#pragma once

#include <chrono>
#include <cstdint>

#include "server/gateways/BillingGateway.h"
#include "server/storage/Database.h"
#include "server/storage/WalletStore.h"
#include "server/wallet/PeriodicPass.h"

namespace brisko {

// Finishes purchases that a stopped node or a failed refund left behind: a
// purchase charging for minutes has no request waiting for it any more, so
// whatever billing took for it is refunded (billing voids a reference it
// never charged) and it is refused. Runs on a thread of its own, once a
// minute; several nodes may run it together.
class PurchaseRecovery {
 public:
  PurchaseRecovery(Database& database, WalletStore& wallet, BillingGateway& billing)
      : mDatabase(database), mWallet(wallet), mBilling(billing) {}
  static constexpr std::chrono::minutes kEvery{1};
  ~PurchaseRecovery() { Stop(); }
  PurchaseRecovery(const PurchaseRecovery&) = delete;
  PurchaseRecovery& operator=(const PurchaseRecovery&) = delete;

  void Start();
  void Stop();
  // One pass at time `now`; the purchases refunded.
  int RunOnce(std::int64_t now);

 private:
  Database& mDatabase;
  WalletStore& mWallet;
  BillingGateway& mBilling;
  PeriodicPass mPass{"purchase recovery", kEvery};
};

}  // namespace brisko
