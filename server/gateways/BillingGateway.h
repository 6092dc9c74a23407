#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// One movement of money on a line. The reference names it: each kind of
// step happens once per reference, so a repeat never moves money twice.
struct BillingRequest {
  std::string reference;
  std::string mobile;  // nine digits
  std::int64_t amountCents = 0;
};

enum class BillingResult {
  Done,
  InsufficientBalance,  // a charge above the prepaid balance
  WrongLine,            // a charge or reload of a postpaid line, a bill credit of a prepaid one
  UnknownLine,
  Voided,  // a charge of a reference refunded before it came
};

// The operator's billing: prepaid balances, reloads and bill credits. The
// service calls it off the server threads and never inside its own write
// transactions; every call throws when billing cannot be reached or its
// answer is not known, and the service then refunds the reference (a
// charge) or asks again with the same reference later (a payout).
class BillingGateway {
 public:
  virtual ~BillingGateway() = default;
  // Takes the amount from a prepaid line's balance. A repeat of a done
  // charge is Done again and takes nothing.
  virtual BillingResult Charge(const BillingRequest& request) = 0;
  // Gives back the charge of the reference, once. Without a charge yet it
  // voids the reference, so a charge arriving late is refused.
  virtual void Refund(const BillingRequest& request) = 0;
  // Prize money: onto a prepaid line's balance, or credited against a
  // postpaid line's next bill.
  virtual BillingResult Reload(const BillingRequest& request) = 0;
  virtual BillingResult CreditBill(const BillingRequest& request) = 0;
};

}  // namespace brisko
