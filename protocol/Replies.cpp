/*
 * Translates between the service's JSON bodies and the reply records. ReadReply parses the text
 * and calls the record's from_json, which hands each member to the Read overload for its field
 * type; nested records and lists come back to from_json from there. A failure at any depth is
 * thrown and ends in ReadReply, which turns it into an error text. WriteReply goes the other way
 * through to_json, whose member names must match those in from_json, since a name that does not
 * match reads as absent.
 */
#include "protocol/Replies.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace brisko {
namespace {

using nlohmann::json;

// Member readers: absent or null leaves the field as it is; anything of the
// wrong kind throws and so makes the body unreadable.
const json* Member(const json& j, const char* name) {
  // find() on a non-object returns end(), so without this check a list item such as 5 would pass
  // as a record of default values.
  if (!j.is_object()) throw std::runtime_error("not an object");
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return nullptr;
  return &*it;
}

void Read(const json& j, const char* name, std::string& field) {
  if (const json* m = Member(j, name)) field = m->get<std::string>();
}

// get<bool>() takes only JSON true or false: 1 or "true" throws.
void Read(const json& j, const char* name, bool& field) {
  if (const json* m = Member(j, name)) field = m->get<bool>();
}

void Read(const json& j, const char* name, std::int32_t& field) {
  const json* m = Member(j, name);
  if (m == nullptr) return;
  // get<std::int32_t>() would accept 3.7 as 3 and true as 1, so the kind is checked first. 5.0 is
  // refused as well, since the parser stores it as a floating-point number.
  if (!m->is_number_integer()) throw std::runtime_error(std::string(name) + " is not an integer");
  // An unsigned value above the 64-bit signed maximum is capped before the cast. Otherwise
  // 18446744073709551615 would become -1 and pass the range check below; capped, it is refused.
  const std::int64_t value = m->is_number_unsigned()
                                 ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                       m->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                 : m->get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    throw std::runtime_error(std::string(name) + " is out of range");
  }
  field = static_cast<std::int32_t>(value);
}

// Takes nested records. The overloads above win for texts, bools and 32-bit integers, being exact
// non-template matches, and the vector overload below wins for lists as the more specialised
// template. from_json is found through the record's namespace when the template is instantiated,
// so it may be defined further down.
template <class T>
void Read(const json& j, const char* name, T& field) {
  if (const json* m = Member(j, name)) {
    if (!m->is_object()) throw std::runtime_error(std::string(name) + " is not an object");
    from_json(*m, field);
  }
}

template <class T>
void Read(const json& j, const char* name, std::vector<T>& field) {
  if (const json* m = Member(j, name)) {
    if (!m->is_array()) throw std::runtime_error(std::string(name) + " is not an array");
    // A list that is present replaces the field's contents, and one bad item fails the whole body.
    field.clear();
    for (const json& item : *m) {
      // A fresh value for each item, so a member absent from one does not keep the previous
      // item's.
      T value{};
      from_json(item, value);
      field.push_back(std::move(value));
    }
  }
}

}  // namespace

void to_json(json& j, const FromJsonOBMobile& r) {
  j = {{"mobile", r.mobile}, {"isPrepaid", r.isPrepaid}, {"isPostpaid", r.isPostpaid}};
}
void from_json(const json& j, FromJsonOBMobile& r) {
  Read(j, "mobile", r.mobile);
  Read(j, "isPrepaid", r.isPrepaid);
  Read(j, "isPostpaid", r.isPostpaid);
}

void to_json(json& j, const RateLimitCheck& r) { j = {{"status", r.status}, {"message", r.message}}; }
void from_json(const json& j, RateLimitCheck& r) {
  Read(j, "status", r.status);
  Read(j, "message", r.message);
}

void to_json(json& j, const FromJsonOBtoken& r) {
  j = {{"_id", r._id}, {"mobile", r.mobile}, {"name", r.name}, {"token", r.token}};
}
void from_json(const json& j, FromJsonOBtoken& r) {
  Read(j, "_id", r._id);
  Read(j, "mobile", r.mobile);
  Read(j, "name", r.name);
  Read(j, "token", r.token);
}

void to_json(json& j, const FromJsonOBHealth& r) {
  j = {{"version", r.version}, {"newest_version", r.newest_version}, {"force_update", r.force_update}};
}
void from_json(const json& j, FromJsonOBHealth& r) {
  Read(j, "version", r.version);
  Read(j, "newest_version", r.newest_version);
  Read(j, "force_update", r.force_update);
}

void to_json(json& j, const FromJsonOBLeaderBoard::UserOB& r) { j = {{"name", r.name}, {"location", r.location}}; }
void from_json(const json& j, FromJsonOBLeaderBoard::UserOB& r) {
  Read(j, "name", r.name);
  Read(j, "location", r.location);
}

void to_json(json& j, const FromJsonOBLeaderBoard::LeaderBoardS& r) { j = {{"user", r.user}, {"score", r.score}}; }
void from_json(const json& j, FromJsonOBLeaderBoard::LeaderBoardS& r) {
  Read(j, "user", r.user);
  Read(j, "score", r.score);
}

// The library builds the array by calling the to_json overload of each entry, which in turn calls
// the one for its user.
void to_json(json& j, const FromJsonOBLeaderBoard& r) {
  j = {{"leaderboard", r.leaderboard}, {"currentScore", r.currentScore}, {"currentRank", r.currentRank}};
}
void from_json(const json& j, FromJsonOBLeaderBoard& r) {
  Read(j, "leaderboard", r.leaderboard);
  Read(j, "currentScore", r.currentScore);
  Read(j, "currentRank", r.currentRank);
}

void to_json(json& j, const FromJsonOBDailyLeaderBoard::LeaderBoardS& r) { j = {{"user", r.user}, {"time", r.time}}; }
// Unlike the overall leaderboard's entry, this one carries a text `time`, so a number there makes
// the body unreadable.
void from_json(const json& j, FromJsonOBDailyLeaderBoard::LeaderBoardS& r) {
  Read(j, "user", r.user);
  Read(j, "time", r.time);
}

void to_json(json& j, const FromJsonOBDailyLeaderBoard::ChallengeS& r) {
  j = {{"type", r.type}, {"rewardType", r.rewardType}, {"amount", r.amount}, {"date", r.date}};
}
void from_json(const json& j, FromJsonOBDailyLeaderBoard::ChallengeS& r) {
  Read(j, "type", r.type);
  Read(j, "rewardType", r.rewardType);
  Read(j, "amount", r.amount);
  Read(j, "date", r.date);
}

void to_json(json& j, const FromJsonOBDailyLeaderBoard& r) {
  j = {{"dailyLeaderBoard", r.dailyLeaderBoard}, {"challenge", r.challenge}, {"count", r.count}};
}
void from_json(const json& j, FromJsonOBDailyLeaderBoard& r) {
  Read(j, "dailyLeaderBoard", r.dailyLeaderBoard);
  Read(j, "challenge", r.challenge);
  Read(j, "count", r.count);
}

void to_json(json& j, const FromJsonOBDaily::challengeS& r) {
  j = {{"_id", r._id},           {"type", r.type},     {"goal", r.goal},
       {"restrict", r.restrict}, {"amount", r.amount}, {"rewardType", r.rewardType}};
}
void from_json(const json& j, FromJsonOBDaily::challengeS& r) {
  Read(j, "_id", r._id);
  Read(j, "type", r.type);
  Read(j, "goal", r.goal);
  Read(j, "restrict", r.restrict);
  Read(j, "amount", r.amount);
  Read(j, "rewardType", r.rewardType);
}

void to_json(json& j, const FromJsonOBDaily& r) { j = {{"challenge", r.challenge}, {"price", r.price}}; }
void from_json(const json& j, FromJsonOBDaily& r) {
  Read(j, "challenge", r.challenge);
  Read(j, "price", r.price);
}

void to_json(json& j, const FromJsonOBVexaPoints& r) { j = {{"drawpoints", r.drawpoints}}; }
void from_json(const json& j, FromJsonOBVexaPoints& r) { Read(j, "drawpoints", r.drawpoints); }

void to_json(json& j, const FromJsonOBStart& r) { j = {{"play_session", r.play_session}}; }
void from_json(const json& j, FromJsonOBStart& r) { Read(j, "play_session", r.play_session); }

void to_json(json& j, const FromJsonOBNonceRequest& r) { j = {{"nonce", r.nonce}}; }
void from_json(const json& j, FromJsonOBNonceRequest& r) { Read(j, "nonce", r.nonce); }

void to_json(json& j, const FromJsonOBRewardHit& r) { j = {{"type", r.type}, {"size", r.size}}; }
void from_json(const json& j, FromJsonOBRewardHit& r) {
  Read(j, "type", r.type);
  Read(j, "size", r.size);
}

void to_json(json& j, const FromJsonOBDraw& r) { j = {{"multiplier", r.multiplier}}; }
void from_json(const json& j, FromJsonOBDraw& r) { Read(j, "multiplier", r.multiplier); }

void to_json(json& j, const FromJsonOBAddPack& r) { j = {{"multiplier", r.multiplier}, {"signature", r.signature}}; }
void from_json(const json& j, FromJsonOBAddPack& r) {
  Read(j, "multiplier", r.multiplier);
  Read(j, "signature", r.signature);
}

template <class Record>
ReplyRead<Record> ReadReply(std::string_view body) {
  ReplyRead<Record> result;
  try {
    const json parsed = json::parse(body);
    if (!parsed.is_object()) {
      result.error = "reply is not a JSON object";
      return result;
    }
    Record record{};
    from_json(parsed, record);
    // Set only once every member has been read, so a failure halfway leaves `record` empty and
    // never hands out a half-filled one.
    result.record = std::move(record);
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

template <class Record>
std::string WriteReply(const Record& record) {
  json j;
  to_json(j, record);
  // -1 writes one line without indentation and `false` keeps non-ASCII characters as UTF-8. With
  // `replace`, bytes that are not valid UTF-8 become U+FFFD; the default handler would throw out
  // of WriteReply.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The header only declares the two templates, so callers elsewhere link against these instances. A
// new top-level record needs a line here; nested ones do not, as they are reached through
// from_json and to_json.
#define BRISKO_REPLY_INSTANCES(Record)                                 \
  template ReplyRead<Record> ReadReply<Record>(std::string_view body); \
  template std::string WriteReply<Record>(const Record& record);
BRISKO_REPLY_INSTANCES(FromJsonOBMobile)
BRISKO_REPLY_INSTANCES(RateLimitCheck)
BRISKO_REPLY_INSTANCES(FromJsonOBtoken)
BRISKO_REPLY_INSTANCES(FromJsonOBHealth)
BRISKO_REPLY_INSTANCES(FromJsonOBLeaderBoard)
BRISKO_REPLY_INSTANCES(FromJsonOBDailyLeaderBoard)
BRISKO_REPLY_INSTANCES(FromJsonOBDaily)
BRISKO_REPLY_INSTANCES(FromJsonOBVexaPoints)
BRISKO_REPLY_INSTANCES(FromJsonOBStart)
BRISKO_REPLY_INSTANCES(FromJsonOBNonceRequest)
BRISKO_REPLY_INSTANCES(FromJsonOBRewardHit)
BRISKO_REPLY_INSTANCES(FromJsonOBDraw)
BRISKO_REPLY_INSTANCES(FromJsonOBAddPack)
#undef BRISKO_REPLY_INSTANCES

}  // namespace brisko
