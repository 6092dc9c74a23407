#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace brisko {

// The preference file's text: a JSON object of 32-bit integers and texts.
struct PreferenceText {
  std::map<std::string, std::variant<int, std::string>, std::less<>> values;
  // Empty, or why the text is not a preference file. Never quotes the text:
  // it holds token pieces.
  std::string error;
};
[[nodiscard]] PreferenceText ReadPreferenceText(std::string_view text);

}  // namespace brisko
