/*
 * Builds each signature by joining fixed texts with the request's values and hashing the result
 * with SHA-256. Both sides must join the same parts in the same order, or the digests differ.
 */
#include "protocol/Signatures.h"

#include "engine/crypto/Digest.h"

namespace brisko {
namespace {

// No separator goes between parts: "ab" with "c" hashes like "a" with "bc".
std::string Sha256Of(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return Sha256Hex(text);
}

}  // namespace

std::string EndOfPlayHash(const SigningTexts& s, std::string_view playSession, std::int64_t score) {
  // A score of 1200 enters as the four characters "1200".
  const std::string scoreText = std::to_string(score);
  return Sha256Of({s.SaltA, playSession, s.SaltB, scoreText, s.SaltA});
}

std::string ChallengeGoalDigest(const SigningTexts& s, std::string_view playSession, std::int64_t score) {
  const std::string scoreText = std::to_string(score);
  return Sha256Of({s.SaltE, playSession, s.SaltF, scoreText});
}

std::string RunnerRedeemPathDigest(const SigningTexts& s, std::string_view playSession) {
  return Sha256Of({s.SaltB, playSession, s.SaltD});
}

std::string RunnerRedeemNonceDigest(const SigningTexts& s, std::string_view nonce) {
  return Sha256Of({s.SaltA, nonce, s.SaltE});
}

std::string ArRedeemDigest(const SigningTexts& s, std::string_view playSession) {
  return Sha256Of({s.SaltG, playSession, s.SaltA});
}

std::string ArRedeemSecondKeyDigest(const SigningTexts& s, std::string_view playSession) {
  return Sha256Of({s.SaltH, playSession, s.SaltI});
}

std::string PurchaseReplyCheck(const SigningTexts& s, std::int64_t multiplier, std::string_view timestamp,
                               std::string_view playSession) {
  const std::string multiplierText = std::to_string(multiplier);
  return Sha256Of({s.SaltC, multiplierText, timestamp, playSession, s.SaltD});
}

bool DigestsEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Each unequal pair leaves a bit that OR keeps: 'a' ^ 'c' is 2. There is no early return, so
    // the loop covers the full length wherever the difference lies.
    difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  }
  return difference == 0;
}

}  // namespace brisko
