#pragma once

#include "server/gateways/MobileMoneyGateway.h"
#include "server/storage/Database.h"

namespace brisko {

// The built-in mobile-money service: a line has a wallet when the
// subscriber directory says so (`admin subscriber add --mobile-money`);
// each payout is a row of `payouts`, once per reference.
class LedgerMobileMoneyGateway final : public MobileMoneyGateway {
 public:
  explicit LedgerMobileMoneyGateway(Database& database) : mDatabase(database) {}
  PayoutResult Pay(const PayoutRequest& request) override;

 private:
  Database& mDatabase;
};

}  // namespace brisko
