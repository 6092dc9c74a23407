/*
 * Swaps a token's first two thirds for storage and undoes it; ten characters split 3, 3 and 4.
 */
#include "protocol/TokenLayout.h"

namespace brisko {

StoredToken SplitToken(std::string_view token) {
  const std::size_t n = token.size() / 3;
  StoredToken stored;
  stored.key1 = std::string(token.substr(n, n));
  stored.key2 = std::string(token.substr(0, n)) + std::string(kTokenFiller);
  stored.key3 = std::string(token.substr(2 * n));
  return stored;
}

std::string JoinToken(const StoredToken& stored) {
  // A key2 no longer than the filler keeps nothing, so a default StoredToken joins to an empty
  // text.
  const std::size_t keep = stored.key2.size() > kTokenFiller.size() ? stored.key2.size() - kTokenFiller.size() : 0;
  return stored.key2.substr(0, keep) + stored.key1 + stored.key3;
}

}  // namespace brisko
