#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// How much work and memory a staff password's hash costs.
enum class PasswordLimits {
  Moderate,     // a login takes a noticeable moment (~0.15 s)
  Interactive,  // cheaper, for tests
};

[[nodiscard]] PasswordLimits PasswordLimitsNamed(const std::string& name);

// A salted, memory-hard hash that names its own parameters (Argon2id).
// Throws std::runtime_error when out of memory.
[[nodiscard]] std::string HashStaffPassword(std::string_view password, PasswordLimits limits);
// Whether `password` is the one `hash` was made from. An unknown name is
// checked against a made-up hash of the same limits, so that it takes as long.
[[nodiscard]] bool StaffPasswordMatches(const std::string& hash, std::string_view password);
[[nodiscard]] bool UnknownStaffPasswordCheck(std::string_view password, PasswordLimits limits);

// What is wrong with a new password, if anything.
[[nodiscard]] std::optional<std::string> StaffPasswordProblem(std::string_view password);

}  // namespace brisko
