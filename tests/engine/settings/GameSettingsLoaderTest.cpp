/*
 * Checks that the settings loader accepts the dev settings file and refuses altered copies of it
 * with a message that tells where the trouble is. DevSettingsText reads the file named by the
 * macro BRISKO_SETTINGS_FILE, WithLine swaps one setting in that text, and the parameterised suite
 * hands the result to ParseGameSettings. A bad case thus differs from a good file by one edit, and
 * the error must point at that edit. ParseGameSettings takes the text and the name to show in
 * messages, while LoadGameSettings takes a path.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/settings/GameSettingsLoader.h"

namespace brisko {
namespace {

// A file that cannot be opened gives an empty string here. WithLine then reports it, because its
// search finds no line for the key.
std::string DevSettingsText() {
  std::ifstream in(BRISKO_SETTINGS_FILE);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The dev file with the line that sets `key` replaced (or dropped when empty).
std::string WithLine(std::string_view key, std::string_view line) {
  // The key must start a line and be followed by " = ", so URL_TXT does not match the line of
  // URL_TXT_Debug. The match stops before the next newline, and a key name used in two tables
  // would be changed in both.
  std::regex pattern("(^|\\n)" + std::string(key) + " = [^\\n]*");
  std::string text = DevSettingsText();
  // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has to
  // return a string.
  EXPECT_TRUE(std::regex_search(text, pattern)) << key;
  // "$1" puts back the newline in front of the line, so a dropped setting leaves an empty line.
  // The new line is part of a format string: a "$" in it, or a digit at its start, would be read
  // as a group reference.
  return std::regex_replace(text, pattern, "$1" + std::string(line));
}

TEST(GameSettingsLoader, LoadsTheDevFile) {
  GameSettingsResult result = LoadGameSettings(BRISKO_SETTINGS_FILE);
  // Has to stop the test on failure, since the next step dereferences the settings.
  ASSERT_TRUE(result) << result.error;
  const GameSettings& s = *result.settings;
  EXPECT_EQ(s.URL_TXT, "http://127.0.0.1:8080");
  EXPECT_EQ(s.HealthPath, "/v2/health");
  EXPECT_TRUE(s.validationEnabled);
  // For the salts and hash parts only the length is compared, so a new value of the same length in
  // the dev file passes here.
  EXPECT_EQ(s.SaltA.size(), 15u);
  EXPECT_EQ(s.SaltI.size(), 11u);
  EXPECT_EQ(s.SaveHashPrefix.size(), 34u);
  EXPECT_EQ(s.SaveHashSuffix.size(), 31u);
  EXPECT_EQ(s.prizeDraw.smallPrizeCash, "/draw/redeem/cash");
  EXPECT_EQ(s.AttributionDevKey.size(), 22u);
  EXPECT_TRUE(result.error.empty());
}

struct BadSetting {
  // The bare name as it stands in the file, while `expected` holds the full dotted path. It also
  // becomes part of the test name, so it may hold only letters, digits and underscores.
  const char* key;
  const char* line;      // replacement line; "" drops the setting
  const char* expected;  // part of the message
};

// Test names print as the key, not the case's bytes.
inline void PrintTo(const BadSetting& b, std::ostream* os) { *os << b.key; }

class GameSettingsLoaderRejects : public ::testing::TestWithParam<BadSetting> {};

TEST_P(GameSettingsLoaderRejects, NamingTheKey) {
  const BadSetting& bad = GetParam();
  GameSettingsResult result = ParseGameSettings(WithLine(bad.key, bad.line), "test.toml");
  ASSERT_FALSE(result);
  EXPECT_NE(result.error.find("test.toml"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(bad.expected), std::string::npos) << result.error;
}

// The index at the end of the test name keeps it unique where a key has two cases, as in
// HealthPath_4 and HealthPath_5. SaltD gets 17 letters, the right length, so that only their case
// is wrong. A replacement may span lines: it then keeps a valid setting and adds an unknown one to
// the same table.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSettingsLoaderRejects,
    ::testing::Values(
        BadSetting{"URL_TXT", "", "\"game.URL_TXT\" is missing"},
        BadSetting{"SaltE", "", "\"game.signing.SaltE\" is missing"},
        BadSetting{"smallPrizeCash", "", "\"game.prize_draw.smallPrizeCash\" is missing"},
        BadSetting{"validationEnabled", "validationEnabled = 1", "\"game.validationEnabled\" must be true or false"},
        BadSetting{"HealthPath", "HealthPath = 7", "\"game.HealthPath\" must be a text"},
        BadSetting{"HealthPath", "HealthPath = \"/health\"", "\"game.HealthPath\" must be a path of two segments"},
        BadSetting{"SaltA", "SaltA = \"abc\"", "\"game.signing.SaltA\" must be 15 lower-case"},
        BadSetting{"SaltD", "SaltD = \"ABCDEFGHIJKLMNOPQ\"", "\"game.signing.SaltD\" must be 17 lower-case"},
        BadSetting{"SaveHashSuffix", "SaveHashSuffix = \"short\"", "\"game.signing.SaveHashSuffix\" must be 31"},
        BadSetting{"URL_TXT_Debug", "URL_TXT_Debug = \"http://127.0.0.1:8080/\"",
                   "\"game.URL_TXT_Debug\" must be an http"},
        BadSetting{"host", "host = \"127.0.0.1\"", "\"game.prize_draw.host\" must be an http"},
        BadSetting{"AttributionDevKey", "AttributionDevKey = \"abc\"",
                   "\"game.sdk.AttributionDevKey\" must be 22 letters"},
        // Keys nobody reads are typos: refused, with the key meant.
        BadSetting{"validationEnabled", "validationEnabled = true\nvalidationenabled = false",
                   "unknown setting \"game.validationenabled\" (the nearest known one is \"game.validationEnabled\")"},
        BadSetting{"SaltA", "SaltA = \"rmrmleg2173qm11\"\nSalt_B = \"x\"",
                   "unknown setting \"game.signing.Salt_B\" (the nearest known one is \"game.signing.SaltB\")"},
        BadSetting{"AttributionCallbackReceiver",
                   "AttributionCallbackReceiver = \"AnalyticsTool\"\n[game.sdk.more]\nx = 1",
                   "unknown setting \"game.sdk.more\""}),
    [](const auto& info) { return info.param.key + std::string("_") + std::to_string(info.index); });

TEST(GameSettingsLoader, UnknownKeysAndTablesAtTheTopAreRefused) {
  // FooBar goes in front of the text because a TOML key belongs to the last table header above it;
  // at the end it would land in the file's last table.
  for (const auto& [text, expected] : {std::pair{"FooBar = 1\n" + DevSettingsText(), "unknown setting \"FooBar\""},
                                       std::pair{DevSettingsText() + "\n[gaem]\nURL_TXT = \"x\"\n",
                                                 "unknown setting \"gaem\" (the nearest known one is \"game\")"}}) {
    GameSettingsResult result = ParseGameSettings(text, "test.toml");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error.find(expected), std::string::npos) << result.error;
  }
}

TEST(GameSettingsLoader, ErrorsNeverQuoteTheValue) {
  // The value has to be one that the parser refuses, or there would be no message to search.
  GameSettingsResult result = ParseGameSettings(WithLine("SaltB", "SaltB = \"secretsecret\""), "test.toml");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error.find("secretsecret"), std::string::npos) << result.error;
}

TEST(GameSettingsLoader, UnreadableTomlIsAnErrorWithItsPlace) {
  GameSettingsResult result = ParseGameSettings("[game]\nURL_TXT = \"unterminated\n", "broken.toml");
  ASSERT_FALSE(result);
  EXPECT_NE(result.error.find("broken.toml: not a readable settings file (line 2"), std::string::npos) << result.error;
}

TEST(GameSettingsLoader, MissingFileIsAnError) {
  GameSettingsResult result = LoadGameSettings("/nonexistent/brisko.toml");
  ASSERT_FALSE(result);
  EXPECT_NE(result.error.find("/nonexistent/brisko.toml: cannot open"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace brisko
