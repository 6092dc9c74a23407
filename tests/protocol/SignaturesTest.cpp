/*
 * Compares digests made from one fixed set of signing texts with known hex values, and checks that
 * two digests count as equal only when they match in length and in every character.
 */
#include <gtest/gtest.h>

#include "protocol/Signatures.h"

namespace brisko {
namespace {

// Distinct texts of the right lengths, so a salt used in the wrong place
// changes the digest. Expected values were computed independently.
const SigningTexts kTexts{"aaaaaaaaaaaaaaa",  "bbbbbbbbbbbbb", "ccccccccccc",   "ddddddddddddddddd", "eeeeeeeeeeeeee",
                          "ffffffffffffffff", "ggggggggggggg", "hhhhhhhhhhhhh", "iiiiiiiiiii"};

// EndOfPlayHash and ChallengeGoalDigest get the same arguments here, "s1" and 120, and still have
// different digests, so neither can stand in for the other.
TEST(Signatures, EachDigestHashesItsOwnConcatenation) {
  EXPECT_EQ(EndOfPlayHash(kTexts, "s1", 120), "1a2920d71d8f7fbd4553665502897b8028d4b2ebc95c7f5f6eadf7ef2574be5f");
  EXPECT_EQ(ChallengeGoalDigest(kTexts, "s1", 120), "ab96e05cc4dc34e35f522975057ddcbbf884a7b215a12ab4b2291235873d665a");
  EXPECT_EQ(RunnerRedeemPathDigest(kTexts, "s1"), "c959db8db11da3d8e7ec6e5bf2777001a9ed1d431c3322d51137c8dadb94af2f");
  EXPECT_EQ(RunnerRedeemNonceDigest(kTexts, "n9"), "b2cad330dfe4bce9b8161e70282e0e16f19c07e5b8e37459e40128f188aa10da");
  EXPECT_EQ(ArRedeemDigest(kTexts, "s1"), "54b3c2170a5532b2310c663b11437824c82750133f4dfdfb4509166d980efc69");
  EXPECT_EQ(ArRedeemSecondKeyDigest(kTexts, "s1"), "fcde8270f03952808ced3aee437527a343d37f8901de792838ca3b3c1c5ec3d2");
  EXPECT_EQ(PurchaseReplyCheck(kTexts, 3, "2024-01-02 10:00", "s1"),
            "99b7f4ec489518618fbdb7e91300d07e7a24137742c8fa9c35e01d759d7f9502");
}

TEST(Signatures, DigestComparisonNeedsEveryCharacter) {
  const std::string digest = EndOfPlayHash(kTexts, "s1", 120);
  EXPECT_TRUE(DigestsEqual(digest, digest));
  // Cutting the last of the 64 characters leaves a prefix that matches throughout, so the lengths
  // have to count too.
  EXPECT_FALSE(DigestsEqual(digest, digest.substr(0, 63)));
  for (std::size_t i = 0; i < digest.size(); ++i) {
    std::string changed = digest;
    // A '0' becomes '1' and any other character becomes '0', so the changed text differs in
    // exactly one place.
    changed[i] = changed[i] == '0' ? '1' : '0';
    EXPECT_FALSE(DigestsEqual(digest, changed)) << "character " << i;
  }
  EXPECT_FALSE(DigestsEqual(digest, ""));
}

}  // namespace
}  // namespace brisko
