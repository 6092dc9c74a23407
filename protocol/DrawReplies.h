#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisko {

// The prize draw's plain-text replies: fields separated by "|", numbered
// from 0 (field 0, a status word, is not read); numbers within a field
// separated by single blanks.

[[nodiscard]] std::vector<std::string_view> DrawFields(std::string_view body);

// User details: field 1 is "1" for a prepaid line. Nothing when too short.
struct DrawUserDetails {
  std::string prepaid;  // field 1 as it stands
};
[[nodiscard]] std::optional<DrawUserDetails> ReadDrawUserDetails(std::string_view body);

// Numbers: the week's label (1), this week's (2) and last week's (3)
// winning numbers, the player's (5). Nothing when too short.
struct DrawNumbers {
  std::string week;
  std::vector<std::string> winning;
  std::vector<std::string> lastWeek;
  std::vector<std::string> current;
};
[[nodiscard]] std::optional<DrawNumbers> ReadDrawNumbers(std::string_view body);

// Prizes: field 1 "0" no prize, "1" a prize with fields 2 to 7 whole
// numbers and field 8 "1" for a payout through mobile money.
struct DrawPrizes {
  enum class Kind { NoPrize, Prize, Unreadable, Other };
  Kind kind = Kind::Other;
  std::int32_t matched = 0;        // 2
  std::int32_t amount = 0;         // 3, rupees
  std::int32_t earlierPrizes = 0;  // 4
  std::int32_t earlierWorth = 0;   // 5, rupees
  bool large = false;              // field 7 below field 6
  bool mobileMoney = false;        // 8
};
[[nodiscard]] DrawPrizes ReadDrawPrizes(std::string_view body);

// A claim succeeded when the body is "01", nothing else.
[[nodiscard]] bool IsDrawClaimSuccess(std::string_view body);

// --- The same replies as the draw service writes them. Field 0 is "OK"
// for a read answered, "NO" for one refused (with the reason in field 1).

[[nodiscard]] std::string WriteDrawUserDetails(bool prepaid);
// Field 4 holds how many numbers the player has.
[[nodiscard]] std::string WriteDrawNumbers(const DrawNumbers& numbers);

// What a prizes reply carries: fields 6 and 7 as the service means them,
// the rupees owed in all and the most that is paid without a hand, so
// that field 7 below field 6 is a large prize.
struct DrawPrizeFields {
  bool won = false;                  // 1
  std::int64_t matched = 0;          // 2
  std::int64_t amount = 0;           // 3, rupees
  std::int64_t earlierPrizes = 0;    // 4
  std::int64_t earlierWorth = 0;     // 5, rupees
  std::int64_t owed = 0;             // 6, rupees
  std::int64_t autoPayoutLimit = 0;  // 7, rupees
  bool mobileMoney = false;          // 8
};
[[nodiscard]] std::string WriteDrawPrizes(const DrawPrizeFields& prizes);

inline constexpr std::string_view kDrawClaimSuccess = "01";
[[nodiscard]] std::string WriteDrawRefusal(std::string_view reason);

}  // namespace brisko
