/*
 * Turns one prize claim into one gateway call picked by its channel; PayClaim wraps
 * PayClaimOrThrow and turns an exception into an empty answer.
 */
#include "server/wallet/ClaimPayout.h"

#include "engine/log/Log.h"

namespace brisko {

bool PayClaimOrThrow(BillingGateway& billing, MobileMoneyGateway& mobileMoney, const DrawStore::Claim& claim) {
  if (claim.channel == "mobile_money") {
    // The amount goes out in hundredths of a rupee: 250 rupees are sent as 25000.
    return mobileMoney.Pay({claim.id, claim.mobile, claim.rupees * 100}) == PayoutResult::Paid;
  }
  const BillingRequest request{claim.id, claim.mobile, claim.rupees * 100};
  // Any channel other than mobile_money and reload is credited to the bill.
  const BillingResult result = claim.channel == "reload" ? billing.Reload(request) : billing.CreditBill(request);
  return result == BillingResult::Done;
}

std::optional<bool> PayClaim(BillingGateway& billing, MobileMoneyGateway& mobileMoney, const DrawStore::Claim& claim) {
  try {
    return PayClaimOrThrow(billing, mobileMoney, claim);
  } catch (const std::exception& e) {
    LogWarn("a prize payout got no answer; it is asked again later: " + std::string(e.what()));
    return std::nullopt;
  }
}

}  // namespace brisko
