#pragma once

#include <cstdint>
#include <string>

namespace brisko {

struct PayoutRequest {
  std::string reference;  // one payout per reference
  std::string mobile;     // nine digits
  std::int64_t amountCents = 0;
};

enum class PayoutResult { Paid, NoWallet };

// The operator's mobile-money service, which pays prizes into a line's
// wallet. Called off the server threads and outside the service's write
// transactions; a repeat of a reference pays nothing more and is Paid
// again. Throws when the service cannot be reached or its answer is not
// known: the service asks again with the same reference later.
class MobileMoneyGateway {
 public:
  virtual ~MobileMoneyGateway() = default;
  virtual PayoutResult Pay(const PayoutRequest& request) = 0;
};

}  // namespace brisko
