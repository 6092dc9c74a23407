#pragma once

#include <string_view>

namespace brisko::fields {

// Form-field names of the requests, grouped by call.
inline constexpr std::string_view kMobile = "mobile";               // login
inline constexpr std::string_view kCode = "code";                   // PIN
inline constexpr std::string_view kGiveThisMan = "give_this_man";   // PIN
inline constexpr std::string_view kGiveThisManValue = "some_data";  // PIN
inline constexpr std::string_view kName = "name";                   // nickname, rename
inline constexpr std::string_view kScore = "score";                 // end of play
inline constexpr std::string_view kHash = "hash";                   // end of play, runner
inline constexpr std::string_view kPlaySession = "play_session";    // challenge goal, revives
inline constexpr std::string_view kChallengeId = "challenge_id";    // challenge goal
inline constexpr std::string_view kSessionScore = "session_score";  // challenge goal
inline constexpr std::string_view kSessionId = "session_id";        // challenge goal digest
inline constexpr std::string_view kNonce = "nonce";                 // runner redeem
inline constexpr std::string_view kPackage = "package";             // data-pack revive
inline constexpr std::string_view kPin = "pin";                     // scratch-card revive
inline constexpr std::string_view kTimestamp = "timestamp";         // paid revives

}  // namespace brisko::fields
