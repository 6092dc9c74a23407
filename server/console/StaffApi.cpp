// GET /admin/api/audit and the staff accounts.
#include "server/console/ConsoleApi.h"
#include "server/console/StaffAccounts.h"
#include "server/console/StaffRoles.h"
#include "server/storage/StaffStore.h"

namespace brisko {
namespace {

using nlohmann::json;

// Turns a stored audit value into JSON: empty text becomes null, and text that does not parse is
// passed on as a plain string. The `false` makes parse return a discarded value instead of
// throwing, so one odd row cannot fail the whole list.
json JsonOrText(const std::string& text) {
  if (text.empty()) return nullptr;
  const json parsed = json::parse(text, nullptr, false);
  return parsed.is_discarded() ? json(text) : parsed;
}

// Picks the fields one by one, so the password hash in the record never reaches a reply.
json StaffJson(const StaffRecord& s) {
  return {{"name", s.name}, {"role", s.role}, {"created", s.createdAt / 1000}, {"disabled", s.disabled}};
}

// Turns a refused change into the matching HTTP error and returns quietly on success. `missing` is
// tested first because a missing account has its problem text set too; the other order would
// answer 400 for it.
void Answer(const StaffChange& change) {
  if (change.missing) throw ApiError(404, change.problem);
  if (!change.problem.empty()) throw ApiError(400, change.problem);
}

}  // namespace

// Adds the audit and staff routes. The limits are a local value, so handlers copy them; the
// database is captured by reference and must outlive the API.
void AddStaffApi(ConsoleApi& api) {
  Database& database = api.service().database;
  const PasswordLimits limits = PasswordLimitsNamed(api.settings().passwordLimits);

  api.Add(http::verb::get, "/admin/api/audit", rights::kAudit, "", [&database](ApiRequest& r) {
    json rows = json::array();
    // 200 rows unless `limit` asks otherwise, within 1 to 1000.
    for (const AuditRecord& a : StaffStore(database).Audit(static_cast<int>(r.QueryNumber("limit", 200, 1, 1000)))) {
      rows.push_back({{"id", a.id},
                      {"at", a.at / 1000},
                      {"staff", a.staff},
                      {"action", a.action},
                      {"target", a.target},
                      {"before", JsonOrText(a.before)},
                      {"after", JsonOrText(a.after)},
                      {"address", a.address},
                      {"outcome", a.outcome}});
    }
    return json{{"entries", rows}};
  });

  api.Add(http::verb::get, "/admin/api/staff", rights::kStaff, "", [&database](ApiRequest&) {
    json rows = json::array();
    for (const StaffRecord& s : StaffStore(database).All()) rows.push_back(StaffJson(s));
    return json{{"staff", rows}};
  });

  api.Add(http::verb::post, "/admin/api/staff", rights::kStaff, "staff add", [&database, limits](ApiRequest& r) {
    const std::string name = r.Text("name");
    const std::string role = r.Text("role");
    // Throws when the account was not added, so the lines below run only for a success.
    Answer(StaffAccounts(database, limits).Add(name, role, r.Text("password")));
    r.target = name;
    // Only the role is noted; the password must not appear here.
    r.after = {{"role", role}};
    r.status = 201;
    return json{{"name", name}, {"role", role}};
  });

  api.Add(http::verb::put, "/admin/api/staff/{}", rights::kStaff, "staff change", [&database, limits](ApiRequest& r) {
    const std::string& name = r.params[0];
    const auto before = StaffStore(database).Find(name);
    // A disabled account is treated as if it did not exist.
    if (!before || before->disabled) throw ApiError(404, "no staff " + name);
    StaffAccounts accounts(database, limits);
    r.target = name;
    r.before = {{"role", before->role}};
    // Starting from the old state keeps the role in `after`, and in the reply, when only the
    // password is changed.
    r.after = r.before;
    if (r.body.contains("role")) {
      Answer(accounts.SetRole(name, r.Text("role")));
      r.after["role"] = r.Text("role");
    }
    if (r.body.contains("password")) {
      Answer(accounts.SetPassword(name, r.Text("password")));
      // Notes that the password changed without giving it or its hash.
      r.after["password"] = "changed";
    }
    return json{{"name", name}, {"role", r.after["role"]}};
  });

  api.Add(http::verb::delete_, "/admin/api/staff/{}", rights::kStaff, "staff remove", [&database, limits](ApiRequest& r) {
    const std::string& name = r.params[0];
    // Staff cannot remove the account they are signed in with, so the last admin cannot lock
    // everyone out by removing themselves.
    if (name == r.staff) throw ApiError(409, "you cannot remove yourself");
    Answer(StaffAccounts(database, limits).Remove(name));
    r.target = name;
    r.after = {{"disabled", true}};
    return json{{"name", name}, {"disabled", true}};
  });
}

}  // namespace brisko
