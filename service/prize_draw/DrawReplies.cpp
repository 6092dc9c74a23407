/*
 * Reads the prize draw's plain-text replies. A body loses its trailing line breaks and is cut at
 * "|", and each reader takes fields by position once it knows there are enough; none of them looks
 * at field 0. Too few fields give nullopt, or for prizes an unreadable kind with an error text.
 * The claim reply is compared whole instead.
 */
#include "service/prize_draw/DrawReplies.h"

#include <charconv>

namespace brisko {

namespace {

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Empty pieces are kept so that later fields hold their positions: "a||b" gives three pieces, and
// an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

std::vector<std::string> DrawFields(std::string_view body) { return Split(TrimEnd(body), '|'); }

std::vector<std::string> DrawNumbers(std::string_view field) {
  // Split would return one empty string here, which would count as a number.
  if (field.empty()) return {};
  return Split(field, ' ');
}

std::optional<std::int32_t> DrawInteger(std::string_view field) {
  field = TrimBlanks(field);
  // std::from_chars does not accept a leading "+".
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // The number must fill the field: "12a" stops early and a value beyond 32 bits is out of range,
  // so both give nullopt.
  if (field.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<DrawUserDetails> ReadDrawUserDetails(std::string_view body) {
  const std::vector<std::string> fields = DrawFields(body);
  if (fields.size() < 2) return std::nullopt;
  return DrawUserDetails{fields[1]};
}

std::optional<DrawNumbersReply> ReadDrawNumbers(std::string_view body) {
  const std::vector<std::string> fields = DrawFields(body);
  // Field 5 is the highest one read; field 4 is passed over.
  if (fields.size() < 6) return std::nullopt;
  return DrawNumbersReply{fields[1], DrawNumbers(fields[2]), DrawNumbers(fields[3]), DrawNumbers(fields[5])};
}

DrawPrizes ReadDrawPrizes(std::string_view body) {
  const std::vector<std::string> fields = DrawFields(body);
  DrawPrizes prizes;
  if (fields.size() < 2) {
    prizes.kind = DrawPrizes::Kind::kUnreadablePrize;
    prizes.error = "the reply has no prize field";
    return prizes;
  }
  if (fields[1] == "0") {
    prizes.kind = DrawPrizes::Kind::kNoPrize;
    return prizes;
  }
  if (fields[1] != "1") return prizes;
  if (fields.size() < 9) {
    prizes.kind = DrawPrizes::Kind::kUnreadablePrize;
    prizes.error = "a prize needs 9 fields, the reply has " + std::to_string(fields.size());
    return prizes;
  }
  // Set before the integers are checked, so it is kept even if one of them is unreadable.
  if (fields[8] == "1" || fields[8] == "0") prizes.pockra = fields[8] == "1";
  std::int32_t values[8] = {};
  // Values are stored under their field numbers, which leaves values[0] unused.
  for (int i = 1; i <= 7; ++i) {
    const std::optional<std::int32_t> value = DrawInteger(fields[static_cast<std::size_t>(i)]);
    if (!value) {
      prizes.kind = DrawPrizes::Kind::kUnreadablePrize;
      prizes.error = "field " + std::to_string(i) + " is not an integer";
      return prizes;
    }
    values[i] = *value;
  }
  prizes.kind = DrawPrizes::Kind::kPrize;
  prizes.matched = values[2];
  prizes.amount = values[3];
  prizes.earlierWaiting = values[4];
  prizes.earlierAmount = values[5];
  // Strictly less: 3 in field 7 against 5 in field 6 is large, equal values are not.
  prizes.largePrize = values[7] < values[6];
  return prizes;
}

bool DrawClaimSucceeded(std::string_view body) { return TrimEnd(body) == "01"; }

}  // namespace brisko
