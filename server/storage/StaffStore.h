#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/Database.h"

namespace brisko {

struct StaffRecord {
  std::string name;
  std::string role;
  std::string passwordHash;
  std::int64_t createdAt = 0;
  bool disabled = false;
};

// A staff session found by its token's hash.
struct StaffSessionRecord {
  std::string name;
  std::string role;
  std::int64_t lastSeen = 0;
};

// One row of the audit log: who changed what, from where, before and
// after (JSON texts).
struct AuditRecord {
  std::string id;
  std::int64_t at = 0;
  std::string staff;
  std::string action;
  std::string target;
  std::string before;
  std::string after;
  std::string address;
  std::string outcome;  // done | refused
};

// The console's staff, their sessions and the audit log. Reads borrow a
// connection; writes are transaction bodies for the write queue.
class StaffStore {
 public:
  explicit StaffStore(Database& database) : mDatabase(database) {}

  [[nodiscard]] std::optional<StaffRecord> Find(const std::string& name);
  [[nodiscard]] std::vector<StaffRecord> All();
  [[nodiscard]] std::optional<StaffSessionRecord> SessionOf(const std::string& tokenHash);
  [[nodiscard]] std::vector<AuditRecord> Audit(int limit);

  // False when the name is taken by staff not removed (a removed one is
  // made again).
  static bool Add(Connection& c, const StaffRecord& staff);
  // False when there is no such staff (or it was removed).
  static bool SetPassword(Connection& c, const std::string& name, const std::string& hash);
  static bool SetRole(Connection& c, const std::string& name, const std::string& role);
  // Disables the account and ends its sessions; the audit keeps its name.
  static bool Remove(Connection& c, const std::string& name);

  static void AddSession(Connection& c, const std::string& tokenHash, const std::string& name, std::int64_t now,
                         const std::string& address);
  static void TouchSession(Connection& c, const std::string& tokenHash, std::int64_t now);
  static void EndSession(Connection& c, const std::string& tokenHash);
  static void EndIdleSessions(Connection& c, std::int64_t idleBefore);
  static void AddAudit(Connection& c, const AuditRecord& record);

 private:
  Database& mDatabase;
};

}  // namespace brisko
