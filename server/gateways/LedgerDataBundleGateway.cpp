#include "server/gateways/LedgerDataBundleGateway.h"

#include "server/storage/ChallengeStore.h"

namespace brisko {

void LedgerDataBundleGateway::Grant(Connection& transaction, const DataGrant& grant) {
  ChallengeStore::RecordGrant(transaction, grant);
}

}  // namespace brisko
