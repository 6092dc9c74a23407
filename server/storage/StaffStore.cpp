/*
 * Maps staff accounts, their sessions and the audit log to the console queries. Reads take a
 * connection from the database for one query and copy the rows into records. Writes run on the
 * connection they are given and open no transaction, so the several statements of one method hold
 * together only inside the caller's. Where a write answers true or false, the count of changed
 * rows decides it.
 */
#include "server/storage/StaffStore.h"

#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"

namespace brisko {
namespace {

namespace q = queries::console;

// Shared by the lookup by name and the full list, so both queries must give their columns in this
// order.
StaffRecord ReadStaff(const SqlRow& row) {
  return {row.Text(0), row.Text(1), row.Text(2), row.Int(3), row.Int(4) != 0};
}

}  // namespace

std::optional<StaffRecord> StaffStore::Find(const std::string& name) {
  return QueryOne(*mDatabase.Read(), q::kStaffByName, {name}, ReadStaff);
}

std::vector<StaffRecord> StaffStore::All() {
  std::vector<StaffRecord> staff;
  mDatabase.Read()->Run(q::kAllStaff, {}, [&](const SqlRow& row) { staff.push_back(ReadStaff(row)); });
  return staff;
}

std::optional<StaffSessionRecord> StaffStore::SessionOf(const std::string& tokenHash) {
  return QueryOne(*mDatabase.Read(), q::kSessionByToken, {tokenHash}, [](const SqlRow& row) {
    return StaffSessionRecord{row.Text(0), row.Text(1), row.Int(2)};
  });
}

std::vector<AuditRecord> StaffStore::Audit(int limit) {
  std::vector<AuditRecord> rows;
  mDatabase.Read()->Run(q::kAuditPage, {std::int64_t{limit}}, [&](const SqlRow& row) {
    rows.push_back({row.Text(0), row.Int(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5), row.Text(6),
                    row.Text(7), row.Text(8)});
  });
  return rows;
}

// Reviving comes first: one changed row means a removed account was taken over with the new role,
// password and creation time. If none changed, a row found under the name belongs to active staff
// and the add is refused; otherwise the name is new and is inserted.
bool StaffStore::Add(Connection& c, const StaffRecord& s) {
  if (c.Run(q::kReviveStaff, {s.name, s.role, s.passwordHash, s.createdAt}) == 1) return true;
  if (QueryOne(c, q::kStaffByName, {s.name}, ReadStaff)) return false;
  c.Run(q::kInsertStaff, {s.name, s.role, s.passwordHash, s.createdAt});
  return true;
}

bool StaffStore::SetPassword(Connection& c, const std::string& name, const std::string& hash) {
  if (c.Run(q::kSetStaffPassword, {name, hash}) != 1) return false;
  // A new password ends the sessions the old one opened.
  c.Run(q::kEndSessionsOfStaff, {name});
  return true;
}

bool StaffStore::SetRole(Connection& c, const std::string& name, const std::string& role) {
  return c.Run(q::kSetStaffRole, {name, role}) == 1;
}

bool StaffStore::Remove(Connection& c, const std::string& name) {
  // With no account changed, the sessions are left alone as well.
  if (c.Run(q::kDisableStaff, {name}) != 1) return false;
  // Same transaction as the disabling, so no session outlives the account.
  c.Run(q::kEndSessionsOfStaff, {name});
  return true;
}

void StaffStore::AddSession(Connection& c, const std::string& tokenHash, const std::string& name, std::int64_t now,
                            const std::string& address) {
  c.Run(q::kInsertSession, {tokenHash, name, now, address});
}

void StaffStore::TouchSession(Connection& c, const std::string& tokenHash, std::int64_t now) {
  c.Run(q::kTouchSession, {tokenHash, now});
}

void StaffStore::EndSession(Connection& c, const std::string& tokenHash) { c.Run(q::kEndSession, {tokenHash}); }

void StaffStore::EndIdleSessions(Connection& c, std::int64_t idleBefore) { c.Run(q::kEndIdleSessions, {idleBefore}); }

void StaffStore::AddAudit(Connection& c, const AuditRecord& r) {
  // Values bind by position, the first to $1 and the ninth to $9, so the order must follow the
  // query.
  c.Run(q::kInsertAudit, {r.id, r.at, r.staff, r.action, r.target, r.before, r.after, r.address, r.outcome});
}

}  // namespace brisko
