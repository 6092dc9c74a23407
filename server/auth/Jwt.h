#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/auth/HmacKey.h"

namespace brisko {

// Access tokens: JSON Web Tokens signed with HS256 under a secret that only
// the service holds. The header is {"alg":"HS256","typ":"JWT"}, so every
// token starts with the game's TokenFiller.
class Jwt {
 public:
  explicit Jwt(std::string_view secret);

  [[nodiscard]] std::string Sign(std::string_view subject, std::int64_t issuedAt, std::int64_t expiresAt) const;
  // The subject of a well-formed token with a valid signature that has not
  // expired at `now` (seconds); nothing otherwise.
  [[nodiscard]] std::optional<std::string> Verify(std::string_view token, std::int64_t now) const;

 private:
  HmacKey mKey;
  std::string mEncodedHeader;  // the header every token of ours carries, encoded
};

}  // namespace brisko
