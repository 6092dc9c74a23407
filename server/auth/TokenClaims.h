#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// The claims an access token is checked by.
struct TokenClaims {
  std::string subject;    // "sub"
  std::int64_t expiresAt;  // "exp", seconds
};

// Reads "sub" (a string) and "exp" (an integer) from the top level of a JSON
// object, streaming, without building a document. Nothing when the text is
// not a JSON object or either claim is missing or of another type. A claim
// given twice counts with its last value.
[[nodiscard]] std::optional<TokenClaims> ReadTokenClaims(std::string_view json);

}  // namespace brisko
