#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// Text an operator gives that players are shown (a draw's label, a line's
// location): UTF-8 of at most `maxCharacters` characters, none of them a
// control character (an escape or a newline would reach the game's panels
// as they are). What is wrong with it, or nothing.
[[nodiscard]] std::optional<std::string> ShownTextProblem(std::string_view text, std::size_t maxCharacters);

}  // namespace brisko
