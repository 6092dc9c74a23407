#pragma once

#include <optional>

#include "server/gateways/BillingGateway.h"
#include "server/gateways/MobileMoneyGateway.h"
#include "server/storage/DrawStore.h"

namespace brisko {

// Asks the claim's gateway to pay it, with the claim as the reference: a
// repeat pays nothing more and says whether the payout was made. True
// paid, false refused, nothing when the gateway did not answer. Blocks:
// call it off the server threads and outside any write transaction.
[[nodiscard]] std::optional<bool> PayClaim(BillingGateway& billing, MobileMoneyGateway& mobileMoney,
                                           const DrawStore::Claim& claim);
// The same ask, throwing when the gateway did not answer (for a caller that
// counts the outcome itself).
[[nodiscard]] bool PayClaimOrThrow(BillingGateway& billing, MobileMoneyGateway& mobileMoney,
                                   const DrawStore::Claim& claim);

}  // namespace brisko
