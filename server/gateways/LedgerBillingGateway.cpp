/*
 * Turns each billing call into one job on the database's write queue. The public methods differ
 * only in the BillingStep they pass; Step waits for the job and returns what GatewayStore::Bill
 * answered, which Refund drops.
 */
#include "server/gateways/LedgerBillingGateway.h"

#include "server/storage/Clock.h"

namespace brisko {

BillingResult LedgerBillingGateway::Step(GatewayStore::BillingStep step, const BillingRequest& request) {
  // The job fills this local by reference, so Step must not return before the job has run.
  // NowMicros is read inside the job, so it gives the time of running, not of queueing.
  BillingResult result = BillingResult::UnknownLine;
  // Keyed by the line: its steps queue on one writer, as they lock its row.
  mDatabase.Writes().RunAndWait([&](Connection& c) { result = GatewayStore::Bill(c, step, request, NowMicros()); },
                                request.mobile);
  return result;
}

BillingResult LedgerBillingGateway::Charge(const BillingRequest& request) {
  return Step(GatewayStore::BillingStep::Charge, request);
}

void LedgerBillingGateway::Refund(const BillingRequest& request) { Step(GatewayStore::BillingStep::Refund, request); }

BillingResult LedgerBillingGateway::Reload(const BillingRequest& request) {
  return Step(GatewayStore::BillingStep::Reload, request);
}

BillingResult LedgerBillingGateway::CreditBill(const BillingRequest& request) {
  return Step(GatewayStore::BillingStep::BillCredit, request);
}

BillingResult LedgerBillingGateway::Credit(const BillingRequest& request) {
  return Step(GatewayStore::BillingStep::Credit, request);
}

}  // namespace brisko
