/*
 * Checks length, ends and characters in turn; length comes first because front and back need a
 * non-empty name.
 */
#include "server/accounts/NicknameRule.h"

#include <algorithm>

namespace brisko {

bool IsValidNickname(std::string_view name) {
  if (name.size() < 4 || name.size() > 20) return false;
  if (name.front() == ' ' || name.back() == ' ') return false;
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_';
  };
  if (!std::all_of(name.begin(), name.end(), allowed)) return false;
  // One non-digit is enough, so "12_34" passes and "1234" fails.
  return !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace brisko
