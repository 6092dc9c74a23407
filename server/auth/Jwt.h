#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/auth/HmacKey.h"
#include "server/auth/TokenClaims.h"

namespace brisko {

// Access tokens: JSON Web Tokens signed with HS256 under a secret that only
// the service holds. The header is {"alg":"HS256","typ":"JWT"}, so every
// token starts with the game's TokenFiller. A token names the player and
// the player's token generation; it has no expiry, since the game keeps it
// until a new PIN login replaces it (which raises the generation).
class Jwt {
 public:
  explicit Jwt(std::string_view secret);

  [[nodiscard]] std::string Sign(std::string_view subject, std::int64_t generation, std::int64_t issuedAt) const;
  // The claims of a well-formed token with a valid signature (and, if it
  // carries an expiry, not expired at `now`, in seconds); nothing otherwise.
  [[nodiscard]] std::optional<TokenClaims> Verify(std::string_view token, std::int64_t now) const;

 private:
  HmacKey mKey;
  std::string mEncodedHeader;  // the header every token of ours carries, encoded
};

}  // namespace brisko
