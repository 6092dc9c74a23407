#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisko {

// What a staff role may do in the console. Every role reads everything.
namespace rights {
inline constexpr std::string_view kRead = "read";
inline constexpr std::string_view kSeeNumbers = "see_numbers";  // mobile numbers unmasked
inline constexpr std::string_view kPlayers = "players";         // block, unblock, credit
inline constexpr std::string_view kChallenges = "challenges";
inline constexpr std::string_view kDraws = "draws";    // open and run draws
inline constexpr std::string_view kClaims = "claims";  // finish a stuck claim
inline constexpr std::string_view kCards = "cards";
inline constexpr std::string_view kRewards = "rewards";  // the reward budget
inline constexpr std::string_view kStaff = "staff";
inline constexpr std::string_view kAudit = "audit";
}  // namespace rights

// viewer | support | draw_manager | admin
[[nodiscard]] bool IsStaffRole(std::string_view role);
[[nodiscard]] std::vector<std::string> RightsOf(std::string_view role);
[[nodiscard]] bool HasRight(std::string_view role, std::string_view right);

// What is wrong with a staff name, if anything: 1 to 40 of a-z 0-9 . _ -.
[[nodiscard]] std::optional<std::string> StaffNameProblem(std::string_view name);

}  // namespace brisko
