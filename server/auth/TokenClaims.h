#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// The claims an access token is checked by.
struct TokenClaims {
  std::string subject;                    // "sub", the player
  std::int64_t generation = 0;            // "gen", the player's token generation at its PIN login
  std::optional<std::int64_t> expiresAt;  // "exp", seconds; our tokens carry none
};

// Reads "sub" (a string), "gen" and "exp" (integers) from the top level of a
// JSON object, streaming, without building a document. Nothing when the text
// is not a JSON object, "sub" or "gen" is missing, or a claim is of another
// type. A claim given twice counts with its last value.
[[nodiscard]] std::optional<TokenClaims> ReadTokenClaims(std::string_view json);

}  // namespace brisko
