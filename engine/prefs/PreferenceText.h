#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brisko {

// The preference file's text: a JSON object of 32-bit integers and texts.
struct PreferenceText {
  std::map<std::string, std::variant<int, std::string>, std::less<>> values;
  // Keys whose value is neither a 32-bit integer nor a text: left out, so
  // one odd value costs that key, not the token and the nickname beside it.
  std::vector<std::string> dropped;
  // Empty, or why the text is not a preference file. Never quotes the text:
  // it holds token pieces.
  std::string error;
};
[[nodiscard]] PreferenceText ReadPreferenceText(std::string_view text);

}  // namespace brisko
