/*
 * Checks the rules behind accounts and sign-in as direct calls, without a running service or
 * database: how phone numbers are normalised and masked, which nicknames pass, which tokens
 * verify, how PINs vary and where the operator's day begins. Most tests walk a list of inputs and
 * print the one that failed, so a new case is one more row. Base64Url and SignedToken build tokens
 * by hand, which lets a test tell a bad signature from bad content under a good one. Token and
 * calendar times are passed in as numbers, so those results do not hang on the clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/crypto/Digest.h"
#include "protocol/TokenLayout.h"
#include "server/accounts/MobileNumber.h"
#include "server/accounts/NicknameRule.h"
#include "server/accounts/OperatorCalendar.h"
#include "server/auth/Jwt.h"
#include "server/auth/SecureRandom.h"

namespace brisko {
namespace {

// A leading 0, 94 or +94 is dropped and blanks are ignored, which leaves nine digits: " +94 77
// 1234567 " is stored as 771234567.
TEST(MobileNumber, AcceptsTheOperatorsNumbersAsPlayersTypeThem) {
  const struct {
    const char* input;
    const char* stored;
  } cases[] = {{"771234567", "771234567"},    {"0761234567", "761234567"},   {"94741234567", "741234567"},
               {"+94771234567", "771234567"}, {"077 123 4567", "771234567"}, {" +94 77 1234567 ", "771234567"}};
  for (const auto& c : cases) EXPECT_EQ(NormaliseMobile(c.input).value_or("-"), c.stored) << c.input;
}

TEST(MobileNumber, RefusesEverythingElse) {
  // Near misses matter most here: 77123456 and 7712345678 are one digit short and one long, and
  // +0771234567 joins two prefixes that are fine apart.
  for (const char* input :
       {"", "781234567", "77123456", "7712345678", "00771234567", "+0771234567", "94+771234567", "++94771234567",
        "077-1234567", "077123456x", "9477123456", "95771234567", "0771234567' OR 1=1"}) {
    EXPECT_FALSE(NormaliseMobile(input)) << input;
  }
}

TEST(MobileNumber, MaskedForOthersToSee) {
  // The first two and last two characters stay and the length is kept, so twelve characters give
  // "+9", eight stars and "52". Four characters would be shown whole that way, hence all stars.
  EXPECT_EQ(MaskedMobile("771234552"), "77*****52");
  EXPECT_EQ(MaskedMobile("+94771234552"), "+9********52");
  EXPECT_EQ(MaskedMobile("1234"), "****");
}

TEST(NicknameRule, LengthCharactersBlanksAndDigits) {
  for (const char* good : {"Ann1", "Runner_One", "Big Bad Wolf", "12345678901234567_ab", "9lives"}) {
    EXPECT_TRUE(IsValidNickname(good)) << good;
  }
  // "Ann " and " Ann" are four characters long, as the accepted "Ann1" is, so it is the outer
  // blank that rules them out. In "1234" it is the lack of anything but digits.
  for (const char* bad : {"Ann", "123456789012345678901", " Ann", "Ann ", "1234", "771234567", "Ann-1",
                          "Robert'); DROP TABLE users;--", "Zoë1", ""}) {
    EXPECT_FALSE(IsValidNickname(bad)) << bad;
  }
}

TEST(Jwt, TokensNameThePlayerAndGenerationAndNeverExpire) {
  const Jwt jwt("a-secret-of-thirty-two-characters!!");
  const std::string token = jwt.Sign("user-1", 3, 1000);
  EXPECT_TRUE(token.starts_with(kTokenFiller));
  const auto claims = jwt.Verify(token, 4'000'000'000);
  ASSERT_TRUE(claims);
  EXPECT_EQ(claims->subject, "user-1");
  EXPECT_EQ(claims->generation, 3);
}

TEST(Jwt, RefusesForgedTruncatedAndOtherKeysTokens) {
  const Jwt jwt("a-secret-of-thirty-two-characters!!");
  const std::string token = jwt.Sign("user-1", 1, 1000);
  std::string forged = token;
  forged[token.find('.') + 3] ^= 1;  // change the claims, keep the signature
  const std::string unsigned_ = token.substr(0, token.rfind('.') + 1);
  // The token made with the other key has the same claims and form as a good one, so nothing but
  // its signature gives it away.
  for (const std::string& bad : {forged, token.substr(0, token.size() - 2), unsigned_, token + ".x",
                                 Jwt("another-secret-of-thirty-two-chars").Sign("user-1", 1, 1000), std::string()}) {
    EXPECT_FALSE(jwt.Verify(bad, 1500)) << bad;
  }
  // A token claiming "alg":"none" carries no signature of ours.
  EXPECT_FALSE(jwt.Verify("eyJhbGciOiJub25lIn0.eyJzdWIiOiJ1c2VyLTEiLCJnZW4iOjF9.", 1500));
}

// Base64url without padding. Bits gather at the low end of a 32-bit number and leave six at a
// time; the mask hides bits already written. The single byte "a" (0x61) gives 24 and then 16,
// which is "YQ".
std::string Base64Url(std::string_view data) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  std::uint32_t bits = 0;
  int count = 0;
  for (unsigned char byte : data) {
    bits = (bits << 8) | byte;
    count += 8;
    while (count >= 6) text += kAlphabet[(bits >> (count -= 6)) & 63];
  }
  // Two or four bits may be left over; they are moved to the top of a last group of six and filled
  // up with zeros.
  if (count > 0) text += kAlphabet[(bits << (6 - count)) & 63];
  return text;
}

// A token with a valid signature under `secret` over any header and claims.
std::string SignedToken(const std::string& secret, std::string_view header, std::string_view claims) {
  const std::string input = Base64Url(header) + "." + Base64Url(claims);
  return input + "." + Base64Url(HmacSha256(secret, input));
}

TEST(Jwt, ChecksHeaderAndClaimsOfWellSignedTokens) {
  const std::string secret = "a-secret-of-thirty-two-characters!!";
  const Jwt jwt(secret);
  constexpr std::string_view kOurs = R"({"alg":"HS256","typ":"JWT"})";
  // Each token here is rightly signed, so a refusal can come only from its header or claims. The
  // check is made at second 1500: an "exp" of 2000 passes, while 1500 itself already counts as
  // expired. When a key is repeated the last value holds, so "user-2" wins and a late null spoils
  // a good "gen".
  const struct {
    std::string_view header;
    std::string_view claims;
    const char* subject;  // nullptr: refused
  } cases[] = {
      {kOurs, R"({"sub":"user-1","gen":2,"iat":1000})", "user-1"},
      {R"({"typ":"JWT", "alg":"HS256"})", R"({"sub":"user-1","gen":2})", "user-1"},
      {R"({"alg":"none"})", R"({"sub":"user-1","gen":2})", nullptr},
      {R"({"alg":"HS512"})", R"({"sub":"user-1","gen":2})", nullptr},
      {R"({"alg":256})", R"({"sub":"user-1","gen":2})", nullptr},
      {R"(["alg","HS256"])", R"({"sub":"user-1","gen":2})", nullptr},
      {"not json", R"({"sub":"user-1","gen":2})", nullptr},
      {kOurs, R"({"sub":"user-1"})", nullptr},  // no generation
      {kOurs, R"({"gen":2})", nullptr},
      {kOurs, R"({"sub":"user-1","gen":"2"})", nullptr},
      {kOurs, R"({"sub":"user-1","gen":2.5})", nullptr},
      {kOurs, R"({"sub":7,"gen":2})", nullptr},
      {kOurs, R"({"sub":"user-1","gen":2,"exp":2000})", "user-1"},  // an expiry, if any, still counts
      {kOurs, R"({"sub":"user-1","gen":2,"exp":1500})", nullptr},
      {kOurs, R"({"sub":"user-1","gen":2,"exp":"2000"})", nullptr},
      {kOurs, R"({"inner":{"sub":"user-1","gen":2}})", nullptr},
      {kOurs, R"({"sub":"user-1","gen":2,"sub":"user-2"})", "user-2"},
      {kOurs, R"({"sub":"user-1","gen":2,"gen":null})", nullptr},
      {kOurs, R"([{"sub":"user-1","gen":2}])", nullptr},
      {kOurs, R"({"sub":"user-1","gen":2} x)", nullptr},
      {kOurs, R"({"sub":"user-1","gen":2)", nullptr},
  };
  for (const auto& c : cases) {
    const auto claims = jwt.Verify(SignedToken(secret, c.header, c.claims), 1500);
    if (c.subject == nullptr) {
      EXPECT_FALSE(claims) << c.header << " " << c.claims;
    } else {
      EXPECT_EQ(claims ? claims->subject : "-", c.subject) << c.header << " " << c.claims;
    }
  }
}

TEST(SecureRandom, PinsAreSixDigitsAndVary) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string pin = RandomPin();
    ASSERT_EQ(pin.size(), 6u);
    ASSERT_TRUE(std::all_of(pin.begin(), pin.end(), ::isdigit));
    seen.insert(pin);
  }
  // With evenly spread PINs, fifty draws make 1225 pairs among a million values, so even one
  // repeat is rare. The bound still allows nine.
  EXPECT_GT(seen.size(), 40u);
}

TEST(OperatorCalendar, DaysAreTheOperatorsAndCountBack) {
  const char* zoneBefore = std::getenv("TZ");
  // Copied into a string at once, because a pointer from getenv may not outlive a change to the
  // environment.
  const std::string before = zoneBefore ? zoneBefore : "<unset>";
  const OperatorCalendar calendar("Asia/Colombo");  // UTC+05:30
  const char* zoneAfter = std::getenv("TZ");
  EXPECT_EQ(before, zoneAfter ? zoneAfter : "<unset>") << "the game's own local zone is left alone";
  const std::int64_t utcEvening = 1714588200LL * 1'000'000;  // 2024-05-01 18:30 UTC = 00:00 on the 2nd there
  EXPECT_EQ(calendar.Day(utcEvening), "2024-05-02");
  // Times are in microseconds, so one less than local midnight is still the day before.
  EXPECT_EQ(calendar.Day(utcEvening - 1), "2024-05-01");
  EXPECT_EQ(calendar.Day(utcEvening, 2), "2024-04-30");
  EXPECT_EQ(calendar.TimeOfDay(utcEvening + 61'000'000), "00:01:01");
  EXPECT_TRUE(OperatorCalendar::IsDay("2024-02-29"));
  EXPECT_FALSE(OperatorCalendar::IsDay("2023-02-29"));
  EXPECT_FALSE(OperatorCalendar::IsDay("2024-5-01"));
  EXPECT_THROW(OperatorCalendar("Nowhere/../../etc/passwd"), std::invalid_argument);
}

}  // namespace
}  // namespace brisko
