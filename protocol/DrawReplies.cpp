/*
 * Reads and writes the prize draw's replies, the writers producing the layout the readers expect.
 * Reading splits the body with DrawFields and checks the field count before using later fields. A
 * reply that is too short gives nothing, except for prizes, whose result carries a kind instead.
 */
#include "protocol/DrawReplies.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brisko {
namespace {

// Two blanks in a row give an empty entry, "4  7" becoming "4", "" and "7"; one trailing blank
// adds nothing.
std::vector<std::string> Numbers(std::string_view field) {
  std::vector<std::string> numbers;
  while (!field.empty()) {
    const std::size_t blank = field.find(' ');
    numbers.emplace_back(field.substr(0, blank));
    if (blank == std::string_view::npos) break;
    field.remove_prefix(blank + 1);
  }
  return numbers;
}

std::optional<std::int32_t> Integer(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12a".
  if (text.empty() || parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// Gives at least one field, an empty one for an empty body. The views point into the body's text
// and must not outlive it.
std::vector<std::string_view> DrawFields(std::string_view body) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t bar = body.find('|');
    fields.push_back(body.substr(0, bar));
    if (bar == std::string_view::npos) return fields;
    body.remove_prefix(bar + 1);
  }
}

std::optional<DrawUserDetails> ReadDrawUserDetails(std::string_view body) {
  const auto fields = DrawFields(body);
  if (fields.size() < 2) return std::nullopt;
  return DrawUserDetails{std::string(fields[1])};
}

std::optional<DrawNumbers> ReadDrawNumbers(std::string_view body) {
  const auto fields = DrawFields(body);
  // The player's numbers are field 5, hence six fields; the count in field 4 is not read.
  if (fields.size() < 6) return std::nullopt;
  return DrawNumbers{std::string(fields[1]), Numbers(fields[2]), Numbers(fields[3]), Numbers(fields[5])};
}

DrawPrizes ReadDrawPrizes(std::string_view body) {
  const auto fields = DrawFields(body);
  DrawPrizes prizes;
  if (fields.size() < 2) return prizes;
  if (fields[1] == "0") {
    prizes.kind = DrawPrizes::Kind::NoPrize;
    return prizes;
  }
  if (fields[1] != "1") return prizes;
  // Set before the checks, so each early return below reports a prize that could not be read.
  prizes.kind = DrawPrizes::Kind::Unreadable;
  if (fields.size() < 9) return prizes;
  std::int32_t values[8] = {};
  for (std::size_t i = 1; i <= 7; ++i) {
    const auto value = Integer(fields[i]);
    if (!value) return prizes;
    values[i] = *value;
  }
  prizes.kind = DrawPrizes::Kind::Prize;
  prizes.matched = values[2];
  prizes.amount = values[3];
  prizes.earlierPrizes = values[4];
  prizes.earlierWorth = values[5];
  // 12000 owed against a limit of 10000 is large; equal amounts are not.
  prizes.large = values[7] < values[6];
  prizes.mobileMoney = fields[8] == "1";
  return prizes;
}

bool IsDrawClaimSuccess(std::string_view body) { return body == kDrawClaimSuccess; }

namespace {

std::string Joined(const std::vector<std::string>& numbers) {
  std::string text;
  for (const std::string& number : numbers) {
    if (!text.empty()) text += ' ';
    text += number;
  }
  return text;
}

// The game reads the integer fields as 32-bit numbers.
std::string Field(std::int64_t value) {
  // 3000000000 is written as 2147483647, which Integer accepts; unclamped, it would make the whole
  // reply Unreadable.
  return std::to_string(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::string WriteDrawUserDetails(bool prepaid) { return prepaid ? "OK|1" : "OK|0"; }

std::string WriteDrawNumbers(const DrawNumbers& numbers) {
  return "OK|" + numbers.week + "|" + Joined(numbers.winning) + "|" + Joined(numbers.lastWeek) + "|" +
         std::to_string(numbers.current.size()) + "|" + Joined(numbers.current);
}

std::string WriteDrawPrizes(const DrawPrizeFields& p) {
  return std::string("OK|") + (p.won ? "1" : "0") + "|" + Field(p.matched) + "|" + Field(p.amount) + "|" +
         Field(p.earlierPrizes) + "|" + Field(p.earlierWorth) + "|" + Field(p.owed) + "|" + Field(p.autoPayoutLimit) +
         "|" + (p.mobileMoney ? "1" : "0");
}

std::string WriteDrawRefusal(std::string_view reason) { return "NO|" + std::string(reason); }

}  // namespace brisko
