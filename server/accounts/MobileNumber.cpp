#include "server/accounts/MobileNumber.h"

#include <algorithm>

namespace brisko {

std::optional<std::string> NormaliseMobile(std::string_view input) {
  if (!std::all_of(input.begin(), input.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  if (input.size() == 10 && input.starts_with('0')) {
    input.remove_prefix(1);
  } else if (input.size() == 11 && input.starts_with("94")) {
    input.remove_prefix(2);
  }
  if (input.size() != 9) return std::nullopt;
  if (!input.starts_with("77") && !input.starts_with("76") && !input.starts_with("74")) return std::nullopt;
  return std::string(input);
}

std::string InternationalMobile(std::string_view normalised) { return "94" + std::string(normalised); }

}  // namespace brisko
