#pragma once

#include "server/gateways/DataBundleGateway.h"

namespace brisko {

// The built-in gateway: each gift is a row of the `data_grants` ledger,
// which the operator's provisioning reads.
class LedgerDataBundleGateway final : public DataBundleGateway {
 public:
  void Grant(Connection& transaction, const DataGrant& grant) override;
};

}  // namespace brisko
