/*
 * Reduces a typed number to its nine stored digits by collecting digits first and judging prefixes
 * afterwards, and builds the international and masked forms from plain text without checking it
 * again.
 */
#include "server/accounts/MobileNumber.h"

#include <algorithm>

namespace brisko {

std::optional<std::string> NormaliseMobile(std::string_view input) {
  std::string digits;
  digits.reserve(input.size());
  for (char c : input) {
    if (c == ' ' || c == '\t') continue;
    // Only a lone plus ahead of the first digit is skipped; whether "94" follows it is checked
    // once all digits are known.
    if (c == '+' && digits.empty() && input.find('+') == input.rfind('+')) continue;
    if (c < '0' || c > '9') return std::nullopt;
    digits += c;
  }
  std::string_view number = digits;
  // A prefix is removed only when the total length leaves nine digits behind it.
  if (number.size() == 10 && number.starts_with('0')) {
    number.remove_prefix(1);
  } else if (number.size() == 11 && number.starts_with("94")) {
    number.remove_prefix(2);
  }
  if (number.size() != 9) return std::nullopt;
  if (!number.starts_with("77") && !number.starts_with("76") && !number.starts_with("74")) return std::nullopt;
  // A "+" goes only before the country code.
  if (input.find('+') != std::string_view::npos && !(digits.size() == 11 && digits.starts_with("94"))) {
    return std::nullopt;
  }
  return std::string(number);
}

std::string InternationalMobile(std::string_view normalised) { return "94" + std::string(normalised); }

std::string MaskedMobile(std::string_view number) {
  std::string masked(number);
  // Four characters or fewer are masked whole, as keeping two at each end would show them all.
  const std::size_t kept = masked.size() > 4 ? 2 : 0;
  std::fill(masked.begin() + static_cast<std::ptrdiff_t>(kept), masked.end() - static_cast<std::ptrdiff_t>(kept), '*');
  return masked;
}

}  // namespace brisko
