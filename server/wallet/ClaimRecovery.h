#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "server/gateways/BillingGateway.h"
#include "server/gateways/MobileMoneyGateway.h"
#include "server/storage/Database.h"
#include "server/storage/DrawStore.h"
#include "server/wallet/PeriodicPass.h"

namespace brisko {

// Asks the gateway again for a claim left paying and settles it: paid, or
// failed with its prizes free to claim again. Nothing when the gateway did
// not answer (the claim stays paying); else whether it was paid and
// whether this call was the one that settled it.
struct ClaimFinish {
  bool paid = false;
  bool settled = false;
};
std::optional<ClaimFinish> FinishPayingClaim(Database& database, BillingGateway& billing,
                                             MobileMoneyGateway& mobileMoney, const DrawStore::PlayerClaim& claim);

// Finishes prize claims that a stopped node or a payout without an answer
// left `paying`: the gateway is asked again with the claim as reference
// (it pays a reference once, so a payout made before is only confirmed),
// then the claim is settled paid, with its ledger row, or failed with its
// prizes free to claim again; one still without an answer waits for the
// next pass. Runs on a thread of its own: at start for every claim left
// paying, then once a minute for claims no request is paying any more.
// Several nodes may run it together: each step is the gateway's once per
// reference or the claim's once out of `paying`.
class ClaimRecovery {
 public:
  ClaimRecovery(Database& database, DrawStore& draws, BillingGateway& billing, MobileMoneyGateway& mobileMoney)
      : mDatabase(database), mDraws(draws), mBilling(billing), mMobileMoney(mobileMoney) {}
  static constexpr std::chrono::minutes kEvery{1};
  ~ClaimRecovery() { Stop(); }
  ClaimRecovery(const ClaimRecovery&) = delete;
  ClaimRecovery& operator=(const ClaimRecovery&) = delete;

  void Start();
  void Stop();
  // One pass over the claims made before `createdBefore`; the claims settled.
  int RunOnce(std::int64_t createdBefore);

 private:
  Database& mDatabase;
  DrawStore& mDraws;
  BillingGateway& mBilling;
  MobileMoneyGateway& mMobileMoney;
  PeriodicPass mPass{"claim recovery", kEvery};
};

}  // namespace brisko
