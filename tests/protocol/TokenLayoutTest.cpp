/*
 * Checks how a token is split into three stored pieces and joined again, including tokens too
 * short to divide and pieces that are missing or damaged.
 */
#include <gtest/gtest.h>

#include "protocol/TokenLayout.h"

namespace brisko {
namespace {

TEST(TokenLayout, TwoCharacterTokenKeepsEverythingInKey3) {
  // A third of 2 rounds down to 0, so the first two pieces take no characters.
  const StoredToken stored = SplitToken("ab");
  EXPECT_EQ(stored.key1, "");
  EXPECT_EQ(stored.key2, kTokenFiller);
  EXPECT_EQ(stored.key3, "ab");
  EXPECT_EQ(JoinToken(stored), "ab");
}

TEST(TokenLayout, PiecesFollowThirdsAndRejoin) {
  const std::string token = "eyJhbGciOiJIUzI1NiJ9.payload.signature-x";  // 40 characters, n = 13
  const StoredToken stored = SplitToken(token);
  // With n = 13, key1 holds characters 13 to 25, key2 the first 13 plus the filler, and key3 the
  // remaining 14.
  EXPECT_EQ(stored.key1, token.substr(13, 13));
  EXPECT_EQ(stored.key2, token.substr(0, 13) + std::string(kTokenFiller));
  EXPECT_EQ(stored.key3, token.substr(26));
  for (std::size_t length = 0; length <= token.size(); ++length) {
    EXPECT_EQ(JoinToken(SplitToken(token.substr(0, length))), token.substr(0, length)) << length;
  }
}

TEST(TokenLayout, NothingStoredRebuildsToEmpty) {
  EXPECT_EQ(JoinToken(StoredToken{}), "");
  // A damaged key2 shorter than the filler gives up only what it has.
  EXPECT_EQ(JoinToken({"k1", "short", "k3"}), "k1k3");
}

TEST(TokenLayout, FillerIsTheStartOfAnAlgHeader) {
  EXPECT_EQ(kTokenFiller.size(), 10u);
  EXPECT_EQ(kTokenFiller, "eyJhbGciOi");  // base64url of {"alg":
}

}  // namespace
}  // namespace brisko
