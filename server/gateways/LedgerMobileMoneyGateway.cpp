/*
 * Pays a prize by running GatewayStore::Payout on the write queue, keyed by the mobile number, and
 * waits for its result.
 */
#include "server/gateways/LedgerMobileMoneyGateway.h"

#include "server/storage/Clock.h"
#include "server/storage/GatewayStore.h"

namespace brisko {

PayoutResult LedgerMobileMoneyGateway::Pay(const PayoutRequest& request) {
  PayoutResult result = PayoutResult::NoWallet;
  mDatabase.Writes().RunAndWait([&](Connection& c) { result = GatewayStore::Payout(c, request, NowMicros()); },
                                request.mobile);
  return result;
}

}  // namespace brisko
