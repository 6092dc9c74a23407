#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/auth/AddressRateLimiter.h"
#include "server/console/StaffPassword.h"
#include "server/http/HttpTypes.h"
#include "server/metrics/RequestMetrics.h"
#include "server/routes/ServiceContext.h"
#include "server/storage/StaffStore.h"

namespace brisko {

// A console request, copied out of the wire request so that it can be
// answered on another thread.
struct ConsoleCall {
  http::verb method = http::verb::get;
  std::string path, query, body, cookie, origin, host, csrfToken, forwardedProto, address;
};

// A refusal: answered {"error": message} with `status`.
class ApiError : public std::runtime_error {
 public:
  ApiError(unsigned status, const std::string& message) : std::runtime_error(message), mStatus(status) {}
  [[nodiscard]] unsigned status() const noexcept { return mStatus; }

 private:
  unsigned mStatus;
};

// What a route works with: the signed-in staff, the path's {} segments,
// the JSON body of a change, and what it tells the audit log.
struct ApiRequest {
  const ConsoleCall& call;
  std::string staff;
  std::string role;
  std::vector<std::string> params;
  nlohmann::json body;
  std::string target;  // what was changed, for the audit row
  nlohmann::json before;
  nlohmann::json after;
  unsigned status = 200;

  [[nodiscard]] bool Can(std::string_view right) const;
  // A mobile number as this staff may see it.
  [[nodiscard]] std::string Shown(const std::string& mobile) const;
  // The query field `name`, or `fallback` when it is not given.
  [[nodiscard]] std::string Query(std::string_view name, const std::string& fallback = "") const;
  // A whole number from the query within [low, high]; 400 otherwise.
  [[nodiscard]] std::int64_t QueryNumber(std::string_view name, std::int64_t fallback, std::int64_t low,
                                         std::int64_t high) const;
  // Fields of the JSON body; 400 when missing or of another type.
  [[nodiscard]] std::string Text(const std::string& field) const;
  [[nodiscard]] std::int64_t Number(const std::string& field, std::int64_t low, std::int64_t high) const;
};

using ApiHandler = std::function<nlohmann::json(ApiRequest&)>;

// The console's JSON API under /admin/api/: staff login and sessions, the
// rights of each role, CSRF checks, and the audit row of every change.
// Answers are made synchronously: the endpoint runs Handle off its threads.
class ConsoleApi {
 public:
  ConsoleApi(ServiceContext& service, const ConsoleSettings& settings);

  // A route: `pattern` is a path whose "{}" segments are handed over as
  // params; a change (POST, PUT, DELETE) is audited as `action`.
  void Add(http::verb method, std::string pattern, std::string_view right, std::string action, ApiHandler handler);
  [[nodiscard]] HttpReply Handle(const ConsoleCall& call);

  [[nodiscard]] ServiceContext& service() { return mService; }
  [[nodiscard]] const ConsoleSettings& settings() const { return mSettings; }

 private:
  struct Route {
    http::verb method;
    std::vector<std::string> segments;
    std::string right;
    std::string action;
    ApiHandler handler;
  };
  struct Session {
    std::string tokenHash;
    std::string csrf;
    std::string staff;
    std::string role;
  };
  HttpReply Login(const ConsoleCall& call);
  // The session of the call's cookie, touched; 401 when there is none.
  Session SessionOf(const ConsoleCall& call);
  // 403 (audited) unless the change carries the session's CSRF token and
  // comes from the console's own origin.
  void CheckChange(const ConsoleCall& call, const Session& session, const std::string& action);
  void Audit(const std::string& staff, const std::string& action, const std::string& target,
             const nlohmann::json& before, const nlohmann::json& after, const std::string& address,
             const std::string& outcome);
  [[nodiscard]] bool OwnOrigin(const ConsoleCall& call) const;

  ServiceContext& mService;
  const ConsoleSettings& mSettings;
  StaffStore mStaff;
  PasswordLimits mLimits;
  AddressRateLimiter mNameLimiter;
  AddressRateLimiter mAddressLimiter;
  std::vector<Route> mRoutes;
};

// {"error": message} with `status`.
[[nodiscard]] HttpReply ApiErrorReply(unsigned status, std::string_view message);

// The groups of the API, one file each.
void AddStaffApi(ConsoleApi& api);                                        // audit log, staff accounts
void AddPlayerApi(ConsoleApi& api);                                       // search, profile, block, credit
void AddDrawApi(ConsoleApi& api);                                         // the current draw, open, run, claims
void AddTodayApi(ConsoleApi& api, const RequestMetrics& playerRequests);  // the day's series and health
void AddWalletApi(ConsoleApi& api);                                       // card batches, the reward budget
void AddBoardApi(ConsoleApi& api);                                        // leaderboards, challenges

}  // namespace brisko
