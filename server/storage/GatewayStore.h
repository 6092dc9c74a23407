#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/gateways/BillingGateway.h"
#include "server/gateways/DataBundleGateway.h"
#include "server/gateways/MobileMoneyGateway.h"
#include "server/storage/Connection.h"
#include "server/storage/Database.h"

namespace brisko {

// The tables of the built-in operator gateways, kept in the service's
// database as the operator's systems would keep them: the data-bundle
// ledger (`data_grants`), prepaid balances and bill credits with their
// entries (`billing_accounts`, `billing_entries`) and mobile-money payouts
// (`payouts`). Writes are transaction bodies of their own, never part of
// the service's wallet transactions.
class GatewayStore {
 public:
  explicit GatewayStore(Database& database) : mDatabase(database) {}

  struct LineBalance {
    std::int64_t balanceCents = 0;
    std::int64_t billCreditCents = 0;
  };
  [[nodiscard]] std::optional<LineBalance> Balance(const std::string& mobile);

  struct GrantRow {
    std::int64_t id = 0;
    std::string source;
    std::string challengeId;
    std::string playSession;
    std::int64_t megabytes = 0;
    std::string rewardType;
    std::int64_t grantedAt = 0;
  };
  [[nodiscard]] std::vector<GrantRow> GrantsOf(const std::string& userId);

  // --- writes
  static void RecordDataGrant(Connection& c, const DataGrant& grant);

  enum class BillingStep { Charge, Refund, Reload, BillCredit, Credit };
  // One step on a line, once per reference and kind (Credit is the
  // operator's own top-up, from `admin balance credit`).
  static BillingResult Bill(Connection& c, BillingStep step, const BillingRequest& request, std::int64_t now);
  static PayoutResult Payout(Connection& c, const PayoutRequest& request, std::int64_t now);

 private:
  Database& mDatabase;
};

}  // namespace brisko
