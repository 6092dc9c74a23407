/*
 * Holds the fixed table of staff roles and their rights, and answers questions about it by name.
 * Lookups go through one search of the table, and an unknown role has no rights rather than being
 * an error. Changing what a role may do means changing the table alone.
 */
#include "server/console/StaffRoles.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brisko {
namespace {

using namespace rights;

// The views point at string literals and the constants in `rights`, which live as long as the
// program.
struct Role {
  std::string_view name;
  std::vector<std::string_view> rights;
};

const std::array<Role, 4>& Roles() {
  static const std::array<Role, 4> roles{{
      {"viewer", {kRead, kAudit}},
      {"support", {kRead, kSeeNumbers, kPlayers}},
      {"draw_manager", {kRead, kChallenges, kDraws, kClaims}},
      {"admin", {kRead, kSeeNumbers, kPlayers, kChallenges, kDraws, kClaims, kCards, kRewards, kStaff, kAudit}},
  }};
  return roles;
}

// The pointer stays valid, as the table is static and never changed.
const Role* Find(std::string_view name) {
  for (const Role& role : Roles()) {
    if (role.name == name) return &role;
  }
  return nullptr;
}

}  // namespace

bool IsStaffRole(std::string_view role) { return Find(role) != nullptr; }

std::vector<std::string> RightsOf(std::string_view role) {
  std::vector<std::string> out;
  if (const Role* found = Find(role)) {
    for (std::string_view right : found->rights) out.emplace_back(right);
  }
  return out;
}

bool HasRight(std::string_view role, std::string_view right) {
  const Role* found = Find(role);
  return found != nullptr && std::find(found->rights.begin(), found->rights.end(), right) != found->rights.end();
}

std::optional<std::string> StaffNameProblem(std::string_view name) {
  if (name.empty() || name.size() > 40) return "a staff name has 1 to 40 characters";
  // Spelling the ranges out keeps the test independent of the locale; capitals are refused.
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
  });
  if (!plain) return "a staff name may hold only a-z, 0-9, \".\", \"_\" and \"-\"";
  return std::nullopt;
}

}  // namespace brisko
