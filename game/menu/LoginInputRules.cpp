/*
 * Both functions search with the same pattern, so a text that passes the first gives a number from
 * the second.
 */
#include "game/menu/LoginInputRules.h"

#include <regex>

namespace brisko {

namespace {
const std::regex& TelquorNumber() {
  // Built once, on first use. In "0771234567" the match skips the 0 and is "771234567".
  static const std::regex kTelquorNumber(R"(7[674]\d{7})");
  return kTelquorNumber;
}
}  // namespace

bool ContainsTelquorNumber(std::string_view input) {
  return std::regex_search(input.begin(), input.end(), TelquorNumber());
}

std::string TelquorNumberIn(std::string_view input) {
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(input.begin(), input.end(), match, TelquorNumber())) return {};
  return match.str();
}

}  // namespace brisko
