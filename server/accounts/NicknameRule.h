#pragma once

#include <string_view>

namespace brisko {

// A nickname is 4 to 20 characters of ASCII letters, digits, blanks and
// underscores, with no blank at either end, and not only digits (so it can
// never be mistaken for a mobile number, the name of a player without one).
// Whether it is taken is decided case-insensitively by the database.
[[nodiscard]] bool IsValidNickname(std::string_view name);

}  // namespace brisko
