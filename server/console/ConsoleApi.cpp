/*
 * Answers the console's JSON calls: it signs staff in, finds the session behind each later call
 * and passes the call to the handler registered for its path and method. Handle is the way in;
 * login, logout and me are built in, and the rest is looked up among the routes given to Add. A
 * change must pass the CSRF and origin check, then the role's right, before its body is parsed and
 * its handler runs, and an audit row follows. Helpers and handlers refuse by throwing ApiError,
 * which Handle turns into a reply. Sessions live in the database under a hash of the token, while
 * the token itself goes out only in the cookie.
 */
#include "server/console/ConsoleApi.h"

#include <charconv>

#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"
#include "server/accounts/MobileNumber.h"
#include "server/auth/SecureRandom.h"
#include "server/console/StaffRoles.h"
#include "server/routes/QueryString.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

using nlohmann::json;

constexpr std::string_view kApi = "/admin/api/";
constexpr std::string_view kCookie = "brisko_console";
// RandomHex output is expected to be twice this long: 32 bytes make 64 characters, the length
// SessionOf demands of a cookie.
constexpr std::size_t kTokenBytes = 32;
// Clock values are in microseconds and the idle limit is in seconds, so 900 seconds becomes
// 900,000,000 before the two are compared.
constexpr std::int64_t kSecond = 1'000'000;

// A leading slash yields an empty first segment, and one trailing slash yields nothing: "/a/b" and
// "/a/b/" both become "", "a", "b". Patterns and request paths both pass through here, so their
// positions line up.
std::vector<std::string> Segments(std::string_view path) {
  std::vector<std::string> out;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    out.emplace_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return out;
}

// The value of the console's cookie in a Cookie header, or empty.
std::string CookieToken(std::string_view header) {
  while (!header.empty()) {
    const std::size_t semicolon = header.find(';');
    std::string_view pair = header.substr(0, semicolon);
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    // Testing for '=' right after the name keeps a cookie such as brisko_console2 from matching.
    // The first match wins.
    if (pair.starts_with(kCookie) && pair.size() > kCookie.size() && pair[kCookie.size()] == '=') {
      return std::string(pair.substr(kCookie.size() + 1));
    }
    if (semicolon == std::string_view::npos) break;
    header.remove_prefix(semicolon + 1);
  }
  return {};
}

// The bytes are read as unsigned char so that both halves index within 0 to 15: 0xA7 gives 10 and
// 7, hence "a7". A signed char could shift to a negative index.
std::string HexOf(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

// The CSRF token follows from the session token, so it is never stored.
std::string CsrfOf(const std::string& token) { return HexOf(HmacSha256(token, "brisko console csrf")); }

// This decides whether Handle checks the CSRF token, parses the body and writes an audit row. A
// route that alters data must use one of these three methods, or it gets none of that.
bool IsChange(http::verb method) {
  return method == http::verb::post || method == http::verb::put || method == http::verb::delete_;
}

bool SameText(std::string_view a, std::string_view b) {
  // Compared in full, so that the time taken tells nothing of where they differ.
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

// Replies can hold the CSRF token and player data, so no-store keeps browsers and proxies from
// saving them.
HttpReply JsonReply(unsigned status, const json& body) {
  HttpReply reply;
  reply.status = status;
  reply.body = body.dump();
  reply.headers.emplace_back("Cache-Control", "no-store");
  return reply;
}

// HttpOnly hides the token from page scripts, which is why the CSRF token travels in the JSON
// replies. A maxAge of 0 makes the browser drop the cookie, provided the name and path stay the
// same as at login.
std::string SessionCookie(const std::string& value, const ConsoleCall& call, int maxAge) {
  std::string cookie = std::string(kCookie) + "=" + value +
                       "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" + std::to_string(maxAge);
  // The service speaks plain HTTP; a proxy in front says when it took the
  // request over TLS. A forged header only makes the cookie stricter.
  if (call.forwardedProto == "https") cookie += "; Secure";
  return cookie;
}

json ParseBody(const ConsoleCall& call) {
  // An empty body counts as an empty object, so a change that needs no fields can be sent without
  // one.
  if (call.body.empty()) return json::object();
  try {
    json body = json::parse(call.body);
    // ApiError is not a json::exception, so this refusal passes the catch below with its own
    // message.
    if (!body.is_object()) throw ApiError(400, "the body must be a JSON object");
    return body;
  } catch (const json::exception&) {
    throw ApiError(400, "the body is not JSON");
  }
}

}  // namespace

HttpReply ApiErrorReply(unsigned status, std::string_view message) {
  return JsonReply(status, json{{"error", message}});
}

bool ApiRequest::Can(std::string_view right) const { return HasRight(role, right); }

std::string ApiRequest::Shown(const std::string& mobile) const {
  return Can(rights::kSeeNumbers) ? mobile : MaskedMobile(mobile);
}

// The fallback stands in only when the field is absent.
std::string ApiRequest::Query(std::string_view name, const std::string& fallback) const {
  const QueryField field = FindQueryField(call.query, name);
  if (field.count == 0) return fallback;
  if (!field.value) throw ApiError(400, std::string(name) + " must be given once");
  return *field.value;
}

std::int64_t ApiRequest::QueryNumber(std::string_view name, std::int64_t fallback, std::int64_t low,
                                     std::int64_t high) const {
  // Query falls back to an empty text here, so a missing and an empty field both give the
  // fallback, which is not checked against the range.
  const std::string text = Query(name);
  if (text.empty()) return fallback;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing end with the end of the text refuses leftovers such as "14x", and from_chars reports
  // a number too large for 64 bits as an error.
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    throw ApiError(400, std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
                            std::to_string(high));
  }
  return value;
}

std::string ApiRequest::Text(const std::string& field) const {
  // contains has to come first: body is const here, and operator[] on a const object must not be
  // given a missing key. For a read the body is null, so contains is false and the answer is 400.
  if (!body.contains(field) || !body[field].is_string()) throw ApiError(400, field + " must be a text");
  return body[field].get<std::string>();
}

std::int64_t ApiRequest::Number(const std::string& field, std::int64_t low, std::int64_t high) const {
  const std::string range = " from " + std::to_string(low) + " to " + std::to_string(high);
  // A number written 5.0 is parsed as floating point and refused, even though its value is whole.
  if (!body.contains(field) || !body[field].is_number_integer()) {
    throw ApiError(400, field + " must be a whole number" + range);
  }
  const auto value = body[field].get<std::int64_t>();
  if (value < low || value > high) throw ApiError(400, field + " must be" + range);
  return value;
}

// The settings are kept by reference and must outlive this object. The same limiter type serves
// twice, keyed once by staff name and once by address.
ConsoleApi::ConsoleApi(ServiceContext& service, const ConsoleSettings& settings)
    : mService(service),
      mSettings(settings),
      mStaff(service.database),
      mLimits(PasswordLimitsNamed(settings.passwordLimits)),
      mNameLimiter(settings.loginsPerNamePerMinute),
      mAddressLimiter(settings.loginsPerAddressPerMinute) {}

// Register every route before the first Handle: mRoutes has no lock, and Handle walks it from
// other threads. Routes are tried in the order they were added.
void ConsoleApi::Add(http::verb method, std::string pattern, std::string_view right, std::string action,
                     ApiHandler handler) {
  mRoutes.push_back({method, Segments(pattern), std::string(right), std::move(action), std::move(handler)});
}

// A call without an Origin passes; for changes CheckChange still asks for the CSRF token. Both
// schemes are accepted because a proxy may take TLS in front of this plain HTTP service.
bool ConsoleApi::OwnOrigin(const ConsoleCall& call) const {
  if (call.origin.empty()) return true;
  return call.origin == "http://" + call.host || call.origin == "https://" + call.host;
}

void ConsoleApi::Audit(const std::string& staff, const std::string& action, const std::string& target,
                       const json& before, const json& after, const std::string& address, const std::string& outcome) {
  // Without the is_null tests, a missing before or after would be stored as the text "null".
  const AuditRecord row{RandomHex(8),
                        NowMicros(),
                        staff,
                        action,
                        target,
                        before.is_null() ? "" : before.dump(),
                        after.is_null() ? "" : after.dump(),
                        address,
                        outcome};
  // The job captures row by reference, so the write must finish before this function returns; a
  // call that only queued it would leave the reference dangling.
  mService.database.Writes().RunAndWait([&](Connection& c) { StaffStore::AddAudit(c, row); });
}

HttpReply ConsoleApi::Login(const ConsoleCall& call) {
  if (!OwnOrigin(call)) {
    Audit("", "login", "", nullptr, nullptr, call.address, "refused");
    return ApiErrorReply(403, "the login did not come from the console's own page");
  }
  const json body = ParseBody(call);
  // A field that is missing or not a text reads as empty, so both cases end in the same 400.
  const auto field = [&](const char* name) {
    return body.contains(name) && body[name].is_string() ? body[name].get<std::string>() : std::string();
  };
  const std::string name = field("name");
  const std::string password = field("password");
  if (name.empty() || password.empty()) return ApiErrorReply(400, "give a name and a password");
  const std::int64_t now = NowMicros();
  // Both limits count every attempt, right or wrong, before the password is checked.
  const bool nameAllowed = mNameLimiter.Allow(name, now);
  // Allow is called outside the || below, whose short circuit would otherwise leave the address
  // uncounted whenever the name is refused.
  const bool addressAllowed = mAddressLimiter.Allow(call.address, now);
  if (!nameAllowed || !addressAllowed) return ApiErrorReply(429, "too many login attempts; try again in a minute");
  const auto staff = mStaff.Find(name);
  // Unknown and disabled names also go through a password check and get the same 401 as a wrong
  // password. The use of staff->role further down relies on that check being false when staff is
  // empty.
  const bool matches = staff && !staff->disabled ? StaffPasswordMatches(staff->passwordHash, password)
                                                 : UnknownStaffPasswordCheck(password, mLimits);
  if (!matches) return ApiErrorReply(401, "wrong name or password");

  const std::string token = RandomHex(kTokenBytes);
  // Sessions last seen before now minus the idle limit are cleared in the same job that adds the
  // new one. Only the token's hash is stored, so a stored row cannot serve as a cookie.
  mService.database.Writes().RunAndWait([&](Connection& c) {
    StaffStore::EndIdleSessions(c, now - mSettings.idleSeconds * kSecond);
    StaffStore::AddSession(c, Sha256Hex(token), name, now, call.address);
  });
  Audit(name, "login", name, nullptr, nullptr, call.address, "done");
  HttpReply reply = JsonReply(200, json{{"name", name}, {"role", staff->role}, {"csrf", CsrfOf(token)}});
  reply.headers.emplace_back("Set-Cookie", SessionCookie(token, call, mSettings.idleSeconds));
  return reply;
}

ConsoleApi::Session ConsoleApi::SessionOf(const ConsoleCall& call) {
  const std::string token = CookieToken(call.cookie);
  // A missing cookie reads as empty and fails this length test too, which spares a database
  // lookup.
  if (token.size() != 2 * kTokenBytes) throw ApiError(401, "log in first");
  const std::string hash = Sha256Hex(token);
  const auto found = mStaff.SessionOf(hash);
  if (!found) throw ApiError(401, "log in first");
  const std::int64_t now = NowMicros();
  // Only more than the limit ends the session: with 900 seconds, a call exactly 900 seconds after
  // the last one still counts.
  if (now - found->lastSeen > mSettings.idleSeconds * kSecond) {
    mService.database.Writes().RunAndWait([&](Connection& c) { StaffStore::EndSession(c, hash); });
    throw ApiError(401, "the session ended after being idle; log in again");
  }
  // Moving lastSeen forward restarts the idle time at each accepted call, reads included.
  mService.database.Writes().RunAndWait([&](Connection& c) { StaffStore::TouchSession(c, hash, now); });
  return {hash, CsrfOf(token), found->name, found->role};
}

void ConsoleApi::CheckChange(const ConsoleCall& call, const Session& session, const std::string& action) {
  const bool tokenGood = !call.csrfToken.empty() && SameText(call.csrfToken, session.csrf);
  if (tokenGood && OwnOrigin(call)) return;
  // The path stands in as target because no handler has run yet to name one. When token and origin
  // both fail, the message speaks of the token.
  Audit(session.staff, action, call.path, nullptr, nullptr, call.address, "refused");
  throw ApiError(403, tokenGood ? "the change did not come from the console's own page"
                                : "the change lacks the session's X-CSRF-Token");
}

HttpReply ConsoleApi::Handle(const ConsoleCall& call) {
  try {
    // Login comes before SessionOf, which would answer 401 to a caller who has no session yet.
    if (call.path == std::string(kApi) + "login") {
      if (call.method != http::verb::post) return ApiErrorReply(405, "log in with POST");
      return Login(call);
    }
    const Session session = SessionOf(call);
    if (call.path == std::string(kApi) + "logout") {
      if (call.method != http::verb::post) return ApiErrorReply(405, "log out with POST");
      CheckChange(call, session, "logout");
      mService.database.Writes().RunAndWait([&](Connection& c) { StaffStore::EndSession(c, session.tokenHash); });
      Audit(session.staff, "logout", session.staff, nullptr, nullptr, call.address, "done");
      HttpReply reply = JsonReply(200, json{{"done", true}});
      reply.headers.emplace_back("Set-Cookie", SessionCookie("", call, 0));
      return reply;
    }
    // A reloaded page can fetch its CSRF token again here, since it cannot read the cookie.
    if (call.path == std::string(kApi) + "me") {
      return JsonReply(200, json{{"name", session.staff},
                                 {"role", session.role},
                                 {"csrf", session.csrf},
                                 {"rights", RightsOf(session.role)},
                                 {"idle_seconds", mSettings.idleSeconds}});
    }

    const std::vector<std::string> segments = Segments(call.path);
    // This remembers that some route had the path, which separates a 405 for the wrong method from
    // a 404 for an unknown path.
    bool pathKnown = false;
    for (const Route& route : mRoutes) {
      if (route.segments.size() != segments.size()) continue;
      std::vector<std::string> params;
      bool takes = true;
      for (std::size_t i = 0; i < segments.size() && takes; ++i) {
        if (route.segments[i] == "{}") {
          // A "{}" takes one non-empty segment: "/admin/api/challenges/X" gives params[0] as "X",
          // while "/admin/api/challenges//" ends in an empty segment and does not match.
          takes = !segments[i].empty();
          params.push_back(segments[i]);
        } else {
          takes = route.segments[i] == segments[i];
        }
      }
      if (!takes) continue;
      pathKnown = true;
      // The search goes on because the same path may be registered again under another method.
      if (route.method != call.method) continue;
      const bool change = IsChange(call.method);
      if (change) CheckChange(call, session, route.action);
      if (!HasRight(session.role, route.right)) {
        // Refused changes leave an audit row; refused reads do not.
        if (change) Audit(session.staff, route.action, call.path, nullptr, nullptr, call.address, "refused");
        return ApiErrorReply(403, "your role (" + session.role + ") may not do this");
      }
      // The request holds call by reference and lives only for this handler call. A malformed body
      // throws here, before the handler can alter anything.
      ApiRequest request{call, session.staff, session.role, std::move(params), change ? ParseBody(call) : json()};
      json answer = route.handler(request);
      // This runs after the handler because the handler fills target, before and after. One that
      // throws goes to the catches below and gets no "done" row.
      if (change) {
        Audit(session.staff, route.action, request.target, request.before, request.after, call.address, "done");
      }
      return JsonReply(request.status, answer);
    }
    if (pathKnown) return ApiErrorReply(405, "that method is not allowed here");
    return ApiErrorReply(404, "no such API path");
  } catch (const ApiError& e) {
    // ApiError derives from std::runtime_error, so its catch must stand before the general one, or
    // every refusal would become a 500.
    return ApiErrorReply(e.status(), e.what());
  } catch (const std::exception& e) {
    // The cause goes to the log only; the caller gets a fixed text.
    LogError(std::string("console ") + call.path + " failed: " + e.what());
    return ApiErrorReply(500, "internal error");
  }
}

}  // namespace brisko
