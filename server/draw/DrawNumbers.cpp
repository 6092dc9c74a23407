/*
 * Draws random numbers, counts how many of a player's numbers were drawn, and turns number lists
 * into text and back. Both draws rest on RandomBelow, and neither keeps state between calls.
 * SplitNumbers reads back what JoinNumbers writes, in the same order.
 */
#include "server/draw/DrawNumbers.h"

#include <algorithm>
#include <charconv>

#include "server/auth/SecureRandom.h"

namespace brisko {

int RandomDrawNumber(int highest) { return static_cast<int>(RandomBelow(static_cast<std::uint32_t>(highest))) + 1; }

std::vector<int> DrawWinningNumbers(int count, int highest) {
  // A partial Fisher-Yates shuffle of 1..highest.
  std::vector<int> pool(static_cast<std::size_t>(highest));
  for (int i = 0; i < highest; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
  for (int i = 0; i < count; ++i) {
    // Picks among the slots not yet fixed, so no number comes twice: with highest 40 and i 2,
    // RandomBelow(38) gives 0 to 37 and pick is 2 to 39. Needs count no greater than highest.
    const auto pick = static_cast<std::size_t>(i) + RandomBelow(static_cast<std::uint32_t>(highest - i));
    std::swap(pool[static_cast<std::size_t>(i)], pool[pick]);
  }
  std::vector<int> winning(pool.begin(), pool.begin() + count);
  std::sort(winning.begin(), winning.end());
  return winning;
}

int Matches(const std::vector<int>& numbers, const std::vector<int>& winning) {
  return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [&](int n) {
    return std::find(winning.begin(), winning.end(), n) != winning.end();
  }));
}

std::string JoinNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

std::vector<int> SplitNumbers(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view piece = text.substr(0, blank);
    int value = 0;
    // A piece that doesn't start with a number, such as the empty one between two blanks, is
    // skipped.
    if (std::from_chars(piece.data(), piece.data() + piece.size(), value).ec == std::errc{}) numbers.push_back(value);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return numbers;
}

}  // namespace brisko
