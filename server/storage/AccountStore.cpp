/*
 * Reads and changes accounts, subscriber lines and login PINs. Lookups take a read connection from
 * mDatabase, while the changes run on a connection the caller hands in, so they can be part of a
 * larger write. A login stores a PIN with RecordLogin, and AcceptPin later spends it and creates
 * or updates the user. Changes to a player's row go through PlayerStore::NoteReturnedRow, whose
 * result is passed back to the caller.
 */
#include "server/storage/AccountStore.h"

#include <cctype>

#include "server/storage/PlayerStore.h"
#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"

namespace brisko {
namespace {

namespace q = queries::accounts;

std::optional<UserRecord> QueryUser(Connection& c, std::string_view sql, const std::string& key) {
  return QueryOne(c, sql, {key}, ReadUser);
}

std::optional<Subscriber> QuerySubscriber(Connection& c, const std::string& mobile) {
  // The reader relies on the column order of the query: number, line type, corporate flag,
  // location, mobile money flag. Any line type other than "postpaid" counts as prepaid.
  return QueryOne(c, q::kSubscriberByMobile, {mobile}, [](const SqlRow& row) {
    return Subscriber{row.Text(0), row.Text(1) == "postpaid", row.Int(2) != 0, row.Text(3), row.Int(4) != 0};
  });
}

}  // namespace

std::optional<UserRecord> AccountStore::FindUser(const std::string& id) {
  return QueryUser(*mDatabase.Read(), q::kUserById, id);
}

std::optional<UserRecord> AccountStore::FindUserByMobile(const std::string& mobile) {
  return QueryUser(*mDatabase.Read(), q::kUserByMobile, mobile);
}

std::vector<UserRecord> AccountStore::FindUsersNamed(const std::string& part, int limit) {
  // Builds a LIKE pattern that matches the part anywhere in the name: "Al_5" becomes "%al\_5%".
  // Only ASCII letters are lower-cased; other bytes pass unchanged.
  std::string pattern = "%";
  for (const char c : part) {
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // Escapes LIKE's wildcards and the escape character itself, so they match as plain text.
    // Unescaped, a search for "_" would match any character.
    if (lower == '%' || lower == '_' || lower == '\\') pattern += '\\';
    pattern += lower;
  }
  pattern += '%';
  std::vector<UserRecord> users;
  mDatabase.Read()->Run(q::kUsersNamedLike, {pattern, std::int64_t{limit}},
                        [&](const SqlRow& row) { users.push_back(ReadUser(row)); });
  return users;
}

std::optional<Subscriber> AccountStore::FindSubscriber(const std::string& mobile) {
  return QuerySubscriber(*mDatabase.Read(), mobile);
}

std::optional<std::string> AccountStore::MobileOf(const std::string& userId) {
  return MobileOf(*mDatabase.Read(), userId);
}

// The form with a connection lets a write look up the number on its own connection, as the scratch
// card revive does.
std::optional<std::string> AccountStore::MobileOf(Connection& c, const std::string& userId) {
  return QueryOne(c, q::kMobileOfUser, {userId}, [](const SqlRow& row) { return row.Text(0); });
}

AccountStore::LoginOutcome AccountStore::RecordLogin(Connection& c, const LoginInput& in) {
  const std::int64_t stored =
      c.Run(q::kStorePinWithinLimit, {in.mobile, in.pinHash, in.pinExpiresAt, std::int64_t{in.pinTries}, in.now,
                                      in.windowStart, std::int64_t{in.limit}});
  // The limit is part of the storing statement, so zero rows means it was reached. Returning here
  // also keeps a refused login from provisioning a line.
  if (stored == 0) return LoginOutcome::RateLimited;
  if (in.provisionPrepaid) c.Run(q::kProvisionPrepaid, {in.mobile, in.now});
  return LoginOutcome::PinStored;
}

// Blocked numbers are turned away before a PIN or a try is spent. Otherwise the PIN is spent
// first, and only then is the user's row changed: a known player gets the next token generation, a
// new number gets a user.
AccountStore::PinOutcome AccountStore::AcceptPin(Connection& c, const PinInput& in) {
  PinOutcome outcome;
  const auto user = QueryUser(c, q::kUserByMobile, in.mobile);
  if (user && user->blocked) {
    outcome.status = PinStatus::Blocked;
    return outcome;
  }
  // Each check is in the statement that spends: parallel tries of one
  // number wait for each other's row, so no more than `pin_tries` count.
  if (c.Run(q::kSpendPin, {in.mobile, in.pinHash, in.now}) != 1) {
    // A wrong or expired PIN costs a try; the outcome goes back with its initial status.
    c.Run(q::kSpendTry, {in.mobile, in.now});
    return outcome;
  }
  std::optional<PlayerChange> change;
  if (user) {
    change = PlayerStore::NoteReturnedRow(c, q::kNextTokenGeneration, {user->id});
  } else {
    // A number missing from the subscriber table still gets an account, with the defaults for
    // everything but the number.
    const Subscriber line = QuerySubscriber(c, in.mobile).value_or(Subscriber{in.mobile});
    change = PlayerStore::NoteReturnedRow(
        c, q::kInsertUser,
        {in.newUserId, in.mobile, line.location, std::int64_t{!line.postpaid}, std::int64_t{line.postpaid}, in.now});
  }
  outcome.status = PinStatus::Accepted;
  outcome.change = std::move(*change);
  return outcome;
}

AccountStore::NicknameOutcome AccountStore::SetNickname(Connection& c, const std::string& userId,
                                                        const std::string& name) {
  // Names are compared by this lower-cased key, so "Bob" and "BOB" collide, while the name itself
  // is stored as typed.
  std::string key = name;
  // The cast is required: std::tolower is undefined for negative values other than EOF, which a
  // signed char can hold.
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  NicknameOutcome outcome;
  // A taken name returns before the update, so the outcome then carries no change.
  if (c.QueryInt(q::kNameHolder, {key, userId}).value_or(0) > 0) {
    outcome.taken = true;
    return outcome;
  }
  outcome.change = PlayerStore::NoteReturnedRow(c, q::kSetName, {name, key, userId});
  return outcome;
}

void AccountStore::PutSubscriber(Connection& c, const Subscriber& subscriber, std::int64_t now) {
  // Writes the line type as the text QuerySubscriber reads back; the two spellings must stay in
  // step.
  c.Run(q::kPutSubscriber,
        {subscriber.mobile, std::string(subscriber.postpaid ? "postpaid" : "prepaid"),
         std::int64_t{subscriber.corporate}, subscriber.location, now, std::int64_t{subscriber.mobileMoney}});
}

std::optional<PlayerChange> AccountStore::SetBlocked(Connection& c, const std::string& mobile, bool blocked) {
  return PlayerStore::NoteReturnedRow(c, q::kSetBlocked, {std::int64_t{blocked}, mobile});
}

}  // namespace brisko
