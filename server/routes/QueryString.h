#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// A field of a request's query ("a=1&b=2"): how often it came, and its
// percent-decoded value when it came once and decodes.
struct QueryField {
  int count = 0;
  std::optional<std::string> value;
};
[[nodiscard]] QueryField FindQueryField(std::string_view query, std::string_view name);

}  // namespace brisko
