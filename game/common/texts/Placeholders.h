#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace brisko {

// Fills "{0}" to "{9}" in `pattern` with `values` by position; "{{" gives
// "{". A placeholder without a value is dropped, so a text never shows
// raw braces to the player.
[[nodiscard]] std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values);
// The same, written over `out`: a label refilled every step (the runner's
// distance) keeps its buffer instead of taking a new one each time.
void FillPlaceholdersInto(std::string& out, std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace brisko
