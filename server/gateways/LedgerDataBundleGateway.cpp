#include "server/gateways/LedgerDataBundleGateway.h"

#include "server/storage/Repository.h"

namespace brisko {

void LedgerDataBundleGateway::Grant(Connection& transaction, const DataGrant& grant) {
  Repository::RecordGrant(transaction, grant);
}

}  // namespace brisko
