#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace brisko {

// Fills "{0}" to "{9}" in `pattern` with `values` by position; "{{" gives
// "{". A placeholder without a value is dropped, so a text never shows
// raw braces to the player.
[[nodiscard]] std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace brisko
