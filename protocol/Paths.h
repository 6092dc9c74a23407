#pragma once

#include <string_view>

namespace brisko::paths {

// Request paths of the game service. A request address is a base address
// (without a trailing "/") followed directly by one of these.
inline constexpr std::string_view kReviewCheck = "/v3/v1/xyz";
inline constexpr std::string_view kLogin = "/v2/user";
inline constexpr std::string_view kPinPrefix = "/v2/user/login/";  // + mobile number
inline constexpr std::string_view kNickname = "/v2/user/name";
inline constexpr std::string_view kLeaderboard = "/v2/play/leaderboard";
inline constexpr std::string_view kDailyLeaderboardPrefix = "/v2/challenge/dailyleaderboard/";  // + day
inline constexpr std::string_view kDailyLeaderboardSkip = "?skip=";                             // + offset
inline constexpr std::string_view kDailyChallenge = "/v2/challenge";
inline constexpr std::string_view kPlayStart = "/v2/play";
inline constexpr std::string_view kPlayEndPrefix = "/v2/play/end/";  // + play session
inline constexpr std::string_view kChallengeGoal = "/v2/challenge/goal";
inline constexpr std::string_view kRewardNonce = "/v2/reward/redeem/nonce?session_id=";  // + play session
inline constexpr std::string_view kRewardRedeemPrefix = "/v2/reward/redeem/";  // + play session [+ "/" + digest]
inline constexpr std::string_view kDrawPoints = "/v2/reviev/drawpoints";
inline constexpr std::string_view kCoinRevive = "/v2/reviev/coins";
inline constexpr std::string_view kDataPackRevive = "/v2/reviev/activate";
inline constexpr std::string_view kScratchCardRevive = "/v2/reviev/cards";

}  // namespace brisko::paths
