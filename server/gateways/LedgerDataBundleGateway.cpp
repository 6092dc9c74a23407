/*
 * Records each data gift on the caller's own transaction, opening none itself.
 */
#include "server/gateways/LedgerDataBundleGateway.h"

#include "server/storage/GatewayStore.h"

namespace brisko {

void LedgerDataBundleGateway::Grant(Connection& transaction, const DataGrant& grant) {
  GatewayStore::RecordDataGrant(transaction, grant);
}

}  // namespace brisko
