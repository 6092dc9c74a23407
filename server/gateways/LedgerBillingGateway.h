#pragma once

#include "server/gateways/BillingGateway.h"
#include "server/storage/Database.h"
#include "server/storage/GatewayStore.h"

namespace brisko {

// The built-in billing: each line's prepaid balance and bill credit in the
// service's database, every step an entry of `billing_entries` written in
// a transaction of its own, once per reference. `admin balance credit`
// tops a balance up.
class LedgerBillingGateway final : public BillingGateway {
 public:
  explicit LedgerBillingGateway(Database& database) : mDatabase(database) {}

  BillingResult Charge(const BillingRequest& request) override;
  void Refund(const BillingRequest& request) override;
  BillingResult Reload(const BillingRequest& request) override;
  BillingResult CreditBill(const BillingRequest& request) override;
  // The operator's own top-up of a prepaid balance.
  BillingResult Credit(const BillingRequest& request);

 private:
  BillingResult Step(GatewayStore::BillingStep step, const BillingRequest& request);
  Database& mDatabase;
};

}  // namespace brisko
