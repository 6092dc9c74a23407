#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/SigningTexts.h"

namespace brisko {

// The request signatures. Each is the SHA-256 text form (64 lower-case hex
// digits) of a fixed concatenation; integers enter as decimal text. The game
// computes them, the service recomputes and compares them.

// Form field "hash" of the runner's end of play.
[[nodiscard]] std::string EndOfPlayHash(const SigningTexts& s, std::string_view playSession, std::int64_t score);
// Form field "session_id" of the challenge goal.
[[nodiscard]] std::string ChallengeGoalDigest(const SigningTexts& s, std::string_view playSession, std::int64_t score);
// Last path segment of the runner's reward redeem.
[[nodiscard]] std::string RunnerRedeemPathDigest(const SigningTexts& s, std::string_view playSession);
// Form field "nonce" of the runner's reward redeem.
[[nodiscard]] std::string RunnerRedeemNonceDigest(const SigningTexts& s, std::string_view nonce);
// Last path segment of the AR reward redeem, and of its second-key retry.
[[nodiscard]] std::string ArRedeemDigest(const SigningTexts& s, std::string_view playSession);
[[nodiscard]] std::string ArRedeemSecondKeyDigest(const SigningTexts& s, std::string_view playSession);
// Compared with the `signature` of a data-pack or scratch-card purchase reply.
[[nodiscard]] std::string PurchaseReplyCheck(const SigningTexts& s, std::int64_t multiplier, std::string_view timestamp,
                                             std::string_view playSession);

// Compares two digests in time independent of where they first differ.
[[nodiscard]] bool DigestsEqual(std::string_view a, std::string_view b);

}  // namespace brisko
