/*
 * Copies a pattern character by character, replacing numbered placeholders with values and doubled
 * opening braces with one.
 */
#include "game/common/texts/Placeholders.h"

namespace brisko {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  FillPlaceholdersInto(out, pattern, values);
  return out;
}

void FillPlaceholdersInto(std::string& out, std::string_view pattern, std::initializer_list<std::string_view> values) {
  // Neither the pattern nor a value may view the text of `out`, which is emptied first.
  out.clear();
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Tested before the placeholder, so "{{0}" comes out as "{0}" and is not filled.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const bool placeholder = c == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
                             pattern[i + 2] == '}';
    if (!placeholder) {
      out += c;
      continue;
    }
    const auto index = static_cast<size_t>(pattern[i + 1] - '0');
    if (index < values.size()) out += *(values.begin() + index);
    i += 2;
  }
}

}  // namespace brisko
