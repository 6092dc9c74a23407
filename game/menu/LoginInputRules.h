#pragma once

#include <string>
#include <string_view>

namespace brisko {

// What the login panels accept before anything is sent. The service keeps
// its own, stricter rules and answers for them.

// Whether the text holds a Telquor mobile number anywhere in it: nine digits
// starting 77, 76 or 74. The search is not anchored, so "0771234567" passes
// and the whole text, leading 0 included, is what gets sent.
[[nodiscard]] bool ContainsTelquorNumber(std::string_view input);
// The nine digits of the first such number in the text; empty without one.
[[nodiscard]] std::string TelquorNumberIn(std::string_view input);

// A nickname needs at least 4 characters, counted in 16-bit units. Typed
// texts are 8-bit (Latin-1), one unit per character.
inline constexpr std::size_t kMinNicknameUnits = 4;
[[nodiscard]] inline bool IsLongEnoughNickname(std::string_view input) { return input.size() >= kMinNicknameUnits; }

}  // namespace brisko
