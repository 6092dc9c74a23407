#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisko {

// A number from 1 to `highest`, each equally likely, from the CSPRNG.
[[nodiscard]] int RandomDrawNumber(int highest);
// `count` different numbers from 1 to `highest`, ascending, from the CSPRNG.
[[nodiscard]] std::vector<int> DrawWinningNumbers(int count, int highest);
// How many of `numbers` are among `winning`.
[[nodiscard]] int Matches(const std::vector<int>& numbers, const std::vector<int>& winning);

// Numbers as the draw's texts hold them: separated by single blanks.
[[nodiscard]] std::string JoinNumbers(const std::vector<int>& numbers);
[[nodiscard]] std::vector<int> SplitNumbers(std::string_view text);

}  // namespace brisko
