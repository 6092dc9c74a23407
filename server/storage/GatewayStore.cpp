/*
 * Keeps the operator's side of data grants, line balances and payouts as SQL rows. Bill reads the
 * entries already stored under a request's reference and decides from them whether to move money,
 * repeat an earlier answer or refuse. The write bodies run on the caller's connection and neither
 * begin nor commit, so a balance change and its entry hold together only through the caller's
 * transaction. The reads borrow a connection from the database instead.
 */
#include "server/storage/GatewayStore.h"

#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"

namespace brisko {
namespace {

namespace q = queries::gateways;

std::string_view SourceText(DataGrant::Source source) {
  return source == DataGrant::Source::Challenge ? "challenge" : "reward";
}

std::string_view EntryKind(GatewayStore::BillingStep step) {
  switch (step) {
    case GatewayStore::BillingStep::Charge: return "charge";
    case GatewayStore::BillingStep::Refund: return "refund";
    case GatewayStore::BillingStep::Reload: return "reload";
    case GatewayStore::BillingStep::BillCredit: return "bill_credit";
    case GatewayStore::BillingStep::Credit: break;
  }
  return "credit";
}

}  // namespace

std::optional<GatewayStore::LineBalance> GatewayStore::Balance(const std::string& mobile) {
  return QueryOne(*mDatabase.Read(), q::kBalanceOfLine, {mobile}, [](const SqlRow& row) {
    return LineBalance{row.Int(0), row.Int(1)};
  });
}

std::vector<GatewayStore::GrantRow> GatewayStore::GrantsOf(const std::string& userId) {
  std::vector<GrantRow> grants;
  mDatabase.Read()->Run(q::kGrantsOfUser, {userId}, [&](const SqlRow& row) {
    grants.push_back({row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Text(5), row.Int(6)});
  });
  return grants;
}

void GatewayStore::RecordDataGrant(Connection& c, const DataGrant& grant) {
  c.Run(q::kRecordDataGrant, {std::string(SourceText(grant.source)), grant.challengeId, grant.playSession, grant.userId,
                              grant.mobile, grant.megabytes, grant.rewardType, grant.grantedAt});
}

BillingResult GatewayStore::Bill(Connection& c, BillingStep step, const BillingRequest& request, std::int64_t now) {
  // The line's row first: its lock orders every step of this line.
  c.Run(q::kLockLine, {request.mobile}, [](const SqlRow&) {});
  const auto line = QueryOne(c, q::kLineType, {request.mobile}, [](const SqlRow& row) { return row.Text(0); });
  const std::string kind(EntryKind(step));
  std::optional<std::int64_t> charged;  // the cents of the reference's charge
  bool voided = false;
  bool done = false;
  // A void and a refund both close the reference to charges, while `done` looks only for this
  // step's own kind: a reload under a reference that holds just a charge still runs.
  c.Run(q::kEntriesOfReference, {request.reference}, [&](const SqlRow& row) {
    const std::string entry = row.Text(0);
    if (entry == "charge") charged = row.Int(1);
    voided = voided || entry == "void" || entry == "refund";
    done = done || entry == kind;
  });
  const auto record = [&](std::string_view entry, std::int64_t cents) {
    c.Run(q::kInsertBillingEntry, {request.reference, request.mobile, std::string(entry), cents, now});
  };

  switch (step) {
    case BillingStep::Charge:
      // Tested before `done`, because a refunded charge has both entries: asked again, it answers
      // Voided, not Done.
      if (voided) return BillingResult::Voided;
      if (done) return BillingResult::Done;
      if (!line) return BillingResult::UnknownLine;
      if (*line != "prepaid") return BillingResult::WrongLine;
      // The changed-row count is the balance test. On a refusal no entry is written, so the same
      // reference can be charged later.
      if (c.Run(q::kTakeBalance, {request.mobile, request.amountCents}) != 1) return BillingResult::InsufficientBalance;
      record("charge", request.amountCents);
      return BillingResult::Done;
    case BillingStep::Refund:
      if (voided) return BillingResult::Done;
      // A refund that finds no charge leaves a zero void entry, so a charge arriving late under
      // this reference is refused.
      if (!charged) {
        record("void", 0);
        return BillingResult::Done;
      }
      // The amount comes from the charge's entry, not from the request: a charge of 500 cents
      // gives back 500 whatever the refund asks.
      c.Run(q::kAddBalance, {request.mobile, *charged}, [](const SqlRow&) {});
      record("refund", *charged);
      return BillingResult::Done;
    case BillingStep::Reload:
    case BillingStep::BillCredit:
    case BillingStep::Credit: {
      if (done) return BillingResult::Done;
      if (!line) return BillingResult::UnknownLine;
      const bool toBill = step == BillingStep::BillCredit;
      // Bill credit needs a postpaid line, and the other two steps refuse one: a reload on a
      // postpaid line compares true with false and is a WrongLine.
      if ((*line == "postpaid") != toBill) return BillingResult::WrongLine;
      if (toBill) {
        c.Run(q::kAddBillCredit, {request.mobile, request.amountCents});
      } else {
        c.Run(q::kAddBalance, {request.mobile, request.amountCents}, [](const SqlRow&) {});
      }
      record(kind, request.amountCents);
      return BillingResult::Done;
    }
  }
  return BillingResult::UnknownLine;
}

PayoutResult GatewayStore::Payout(Connection& c, const PayoutRequest& request, std::int64_t now) {
  // A mobile without a row and one whose flag is 0 both end here, before a payout is written.
  if (QueryOne(c, q::kHasMobileMoney, {request.mobile}, [](const SqlRow& row) { return row.Int(0); }).value_or(0) == 0) {
    return PayoutResult::NoWallet;
  }
  c.Run(q::kInsertPayout, {request.reference, request.mobile, request.amountCents, now});
  return PayoutResult::Paid;
}

}  // namespace brisko
