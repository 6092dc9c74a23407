#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisko {

// The prize-draw service's plain-text replies: fields separated by "|",
// numbered from 0 (field 0 is not read); numbers within a field separated
// by single blanks. Reading never throws: a body that does not say what a
// read needs comes back as none (or as an error outcome) and the panel
// shows its error.

// Field i of `body`, its trailing line break taken off; none past the end.
[[nodiscard]] std::vector<std::string> DrawFields(std::string_view body);
// The blank-separated numbers of a field; an empty field holds none.
[[nodiscard]] std::vector<std::string> DrawNumbers(std::string_view field);
// A whole field as a 32-bit integer (blanks around it allowed).
[[nodiscard]] std::optional<std::int32_t> DrawInteger(std::string_view field);

// User details: field 1 is "1" for a prepaid line.
struct DrawUserDetails {
  std::string isPrepaid;
};
[[nodiscard]] std::optional<DrawUserDetails> ReadDrawUserDetails(std::string_view body);

// Numbers: the week's name, this week's and last week's winning numbers,
// the player's numbers (fields 1, 2, 3 and 5).
struct DrawNumbersReply {
  std::string week;
  std::vector<std::string> winning;
  std::vector<std::string> lastWeek;
  std::vector<std::string> current;
};
[[nodiscard]] std::optional<DrawNumbersReply> ReadDrawNumbers(std::string_view body);

// Prizes. Field 1 "0" is no prize, "1" a prize; any other value says
// nothing. A prize's fields 1 to 7 must all be integers and field 8 says
// whether it is paid through Pockra; a prize without them is unreadable.
struct DrawPrizes {
  enum class Kind { kNoPrize, kPrize, kUnreadablePrize, kNothingSaid };
  Kind kind = Kind::kNothingSaid;
  // For kPrize:
  std::int32_t matched = 0;           // field 2
  std::int32_t amount = 0;            // field 3, rupees
  std::int32_t earlierWaiting = 0;    // field 4: above 0 when earlier prizes wait
  std::int32_t earlierAmount = 0;     // field 5, rupees
  bool largePrize = false;            // field 7 below field 6
  std::optional<bool> pockra;         // field 8 "1" or "0"; none for anything else
  std::string error;                  // for kUnreadablePrize: what was wrong
};
[[nodiscard]] DrawPrizes ReadDrawPrizes(std::string_view body);

// A claim succeeded only when its body is "01".
[[nodiscard]] bool DrawClaimSucceeded(std::string_view body);

}  // namespace brisko
