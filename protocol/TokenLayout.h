#pragma once

#include <string>
#include <string_view>

namespace brisko {

// The first ten characters of every JSON Web Token whose header opens with
// the "alg" member: base64url of `{"alg":`.
inline constexpr std::string_view kTokenFiller = "eyJhbGciOi";

// The access token as the game keeps it: three texts stored under "key1",
// "key2" and "key3". The defaults are what a store without them reads.
struct StoredToken {
  std::string key1;
  std::string key2{kTokenFiller};
  std::string key3;
};

// With n = length / 3: key1 = the n characters from n, key2 = the first n
// characters + kTokenFiller, key3 = the rest from 2n.
[[nodiscard]] StoredToken SplitToken(std::string_view token);
// key2 without its last ten characters, then key1, then key3.
[[nodiscard]] std::string JoinToken(const StoredToken& stored);

}  // namespace brisko
