#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/Database.h"
#include "server/storage/Records.h"

namespace brisko {

// Subscribers, players and PINs. Reads borrow a connection of the
// database; writes are transaction bodies for the write queue: they take
// the writer's connection, change nothing when they refuse, and return
// their outcome.
class AccountStore {
 public:
  explicit AccountStore(Database& database) : mDatabase(database) {}

  [[nodiscard]] std::optional<UserRecord> FindUser(const std::string& id);
  [[nodiscard]] std::optional<UserRecord> FindUserByMobile(const std::string& mobile);
  [[nodiscard]] std::optional<Subscriber> FindSubscriber(const std::string& mobile);
  // Players whose name holds `part` (any case), by name.
  [[nodiscard]] std::vector<UserRecord> FindUsersNamed(const std::string& part, int limit);
  [[nodiscard]] std::optional<std::string> MobileOf(const std::string& userId);

  struct LoginInput {
    std::string mobile;
    std::string pinHash;
    std::int64_t now = 0;
    std::int64_t pinExpiresAt = 0;
    int pinTries = 3;
    std::int64_t windowStart = 0;   // a window of logins opened before this is over
    int limit = 3;                  // logins per window
    bool provisionPrepaid = false;  // add the number to the directory (dev)
  };
  enum class LoginOutcome { PinStored, RateLimited };
  static LoginOutcome RecordLogin(Connection& c, const LoginInput& in);

  struct PinInput {
    std::string mobile;
    std::string pinHash;
    std::int64_t now = 0;
    std::string newUserId;  // used when this is the number's first login
  };
  enum class PinStatus { Accepted, Refused, Blocked };
  struct PinOutcome {
    PinStatus status = PinStatus::Refused;
    PlayerChange change;  // when accepted: the player, with the new token generation
  };
  static PinOutcome AcceptPin(Connection& c, const PinInput& in);

  struct NicknameOutcome {
    bool taken = false;
    std::optional<PlayerChange> change;
  };
  static NicknameOutcome SetNickname(Connection& c, const std::string& userId, const std::string& name);

  static std::optional<std::string> MobileOf(Connection& c, const std::string& userId);
  static void PutSubscriber(Connection& c, const Subscriber& subscriber, std::int64_t now);
  // Nothing when no player has that number.
  static std::optional<PlayerChange> SetBlocked(Connection& c, const std::string& mobile, bool blocked);

 private:
  Database& mDatabase;
};

}  // namespace brisko
