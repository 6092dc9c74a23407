/*
 * Tests the settings loader on altered copies of the repository's own settings file. LoadWith
 * swaps a line of that file, writes the result to a temporary folder and loads it, so a refusal
 * can be traced to the line that changed. The tables pair such a line with text the error must
 * contain. Environment variables can supply keys too and belong to the whole process, so TearDown
 * clears them lest one test leak into the next. The last two tests also run the service program
 * itself and check its exit code.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "server/config/ServiceSettingsLoader.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

std::string DevText() {
  std::ifstream in(BRISKO_CONFIG_FILE);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A settings file of its own, in a folder of its own.
class ServiceSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override { mDir = brisko::testing::MakeTempFolder("brisko-settings"); }
  void TearDown() override {
    unsetenv("BRISKO_JWT_SECRET");
    unsetenv("BRISKO_PIN_KEY");
    unsetenv("BRISKO_CARD_KEY");
    std::filesystem::remove_all(mDir);
  }
  std::filesystem::path Write(const std::string& name, const std::string& text, mode_t mode = 0600) {
    const auto file = mDir / name;
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // its mode is set. The separate chmod makes the mode exact, whatever the umask.
    std::ofstream(file) << text;
    ::chmod(file.c_str(), mode);
    return file;
  }
  // The dev file with one line (KEY = ...) replaced.
  ServiceSettingsResult LoadWith(const std::string& key, const std::string& line) {
    // Matches at the start of a line and needs " = " right after the key, so "size" leaves a
    // "sizes_mb" line alone. Every line with that key is replaced, whatever its section, and a key
    // that is not found leaves the text as it was.
    std::regex pattern("(^|\\n)" + key + " = [^\\n]*");
    // "$01", not "$1": a line may start with a digit ("29 = ...").
    return LoadServiceSettings(Write("brisko.toml", std::regex_replace(DevText(), pattern, "$01" + line)));
  }
  std::filesystem::path mDir;
};

TEST_F(ServiceSettingsFile, UnknownKeysAreRefusedNamingTheNearestKnownOne) {
  // A replacement may contain a line break, which lets a row add a second setting or open a
  // section, as the "[service.smss]" row does.
  const struct {
    const char* key;
    const char* line;
    const char* expected;
  } cases[] = {
      {"mode", "Mode = \"production\"", "unknown setting \"service.Mode\" (the nearest known one is \"service.mode\")"},
      {"max_body_bytes", "max_bodyy_bytes = 100",
       "unknown setting \"service.http.max_bodyy_bytes\" (the nearest known one is \"service.http.max_body_bytes\")"},
      {"size", "size = 50\nFooBar = 1", "unknown setting \"service.leaderboard.FooBar\""},
      {"sender", "sender = \"outbox\"\n[service.smss]", "(the nearest known one is \"service.sms\")"},
  };
  for (const auto& c : cases) {
    const auto result = LoadWith(c.key, c.line);
    ASSERT_FALSE(result) << c.line;
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
  }
  // Without this, the refusals above could stem from the file itself rather than from the changed
  // lines.
  EXPECT_TRUE(LoadServiceSettings(Write("brisko.toml", DevText()))) << "the dev file itself";
}

TEST_F(ServiceSettingsFile, RewardWalletAndDrawSettingsAreChecked) {
  // `names` is what the error must point to, so that an operator can find the setting. For the
  // data packs it goes down to the single entry: with packs 29 and 30 both given, the message has
  // to name 30. For card_key it is the environment variable.
  const struct {
    const char* key;
    const char* line;
    const char* names;
  } cases[] = {
      {"chance", "chance = 1.5", "service.rewards.chance"},
      {"sizes_mb", "sizes_mb = []", "service.rewards.sizes_mb"},
      {"sizes_mb", "sizes_mb = [100, 0]", "service.rewards.sizes_mb"},
      {"29", "29 = { price = 29, lives = 0 }", "service.wallet.data_packs.29.lives"},
      {"29", "29 = { price = 29, lives = 1 }\n30 = { price = 30, lives = 1 }", "service.wallet.data_packs.30"},
      {"card_key", "card_key = \"short\"", "BRISKO_CARD_KEY"},
      {"winning_numbers", "winning_numbers = 41", "service.draw.winning_numbers"},
      {"prizes_by_matches", "prizes_by_matches = [0, 100]", "service.draw.prizes_by_matches"},
      {"min_score", "min_score = 3000000000", "service.draw.min_score"},
  };
  for (const auto& c : cases) {
    const auto result = LoadWith(c.key, c.line);
    ASSERT_FALSE(result) << c.line;
    EXPECT_NE(result.error.find(c.names), std::string::npos) << result.error;
  }
  const auto dev = LoadServiceSettings(Write("brisko.toml", DevText()));
  ASSERT_TRUE(dev);
  EXPECT_EQ(dev.settings->wallet.dataPacks.at(649).priceRupees, 649);
  EXPECT_EQ(dev.settings->prizeDrawPaths.smallPrizeCash, "/draw/redeem/cash") << "from the game's settings";
}

TEST_F(ServiceSettingsFile, GatewayPoolsAndTrustedProxiesAreChecked) {
  // One host name spoils the list even beside a good address, and a bare string is not taken as a
  // list of one. Zero is refused for both the queue and the timeout.
  const struct {
    const char* key;
    const char* line;
    const char* names;
  } cases[] = {
      {"trusted_proxies", "trusted_proxies = [\"10.0.0.5\", \"lb.internal\"]", "\"lb.internal\" is not one"},
      {"trusted_proxies", "trusted_proxies = \"10.0.0.5\"", "service.http.trusted_proxies"},
      {"queue", "queue = 0", "service.gateways.directory.queue"},
      {"timeout_seconds", "timeout_seconds = 0", "service.gateways.directory.timeout_seconds"},
  };
  for (const auto& c : cases) {
    const auto result = LoadWith(c.key, c.line);
    ASSERT_FALSE(result) << c.line;
    EXPECT_NE(result.error.find(c.names), std::string::npos) << result.error;
  }
  const auto result = LoadWith("trusted_proxies", "trusted_proxies = [\"10.0.0.5\", \"fd00::1\"]");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.settings->trustedProxies, (std::vector<std::string>{"10.0.0.5", "fd00::1"}));
  // These two numbers are not set by this test but come with the settings as they stand, so a
  // change there has to be made here too.
  EXPECT_EQ(result.settings->gateways.sms.threads, 32);
  EXPECT_EQ(result.settings->loginsPerAddressPerMinute, 600);
}

TEST_F(ServiceSettingsFile, KeysMayComeFromAnOwnerOnlySecretsFileOrTheEnvironment) {
  // Each source fills its keys with a letter of its own, so the value loaded shows where it came
  // from: f and p for the file, e for the environment.
  const std::string fromFile = "jwt_secret = \"" + std::string(40, 'f') + "\"\npin_key = \"" + std::string(20, 'p') +
                               "\"\n";
  Write("secrets.toml", fromFile);
  // The name is relative, yet the file lies in mDir, so it has to be looked up beside the settings
  // file.
  auto result = LoadWith("secrets_file", "secrets_file = \"secrets.toml\"");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.settings->jwtSecret, std::string(40, 'f'));
  EXPECT_EQ(result.settings->pinKey, std::string(20, 'p'));

  setenv("BRISKO_PIN_KEY", std::string(24, 'e').c_str(), 1);
  result = LoadWith("secrets_file", "secrets_file = \"secrets.toml\"");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.settings->pinKey, std::string(24, 'e')) << "the environment goes first";

  // The same text as before, now readable by others. Only the mode differs from the load that
  // worked, so the refusal must rest on it.
  Write("secrets.toml", fromFile, 0644);
  result = LoadWith("secrets_file", "secrets_file = \"secrets.toml\"");
  ASSERT_FALSE(result);
  EXPECT_NE(result.error.find("readable by its owner only"), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find(std::string(40, 'f')), std::string::npos) << "never the value";

  result = LoadWith("jwt_secret", "jwt_secret = \"short\"");
  ASSERT_FALSE(result);
  EXPECT_NE(result.error.find("BRISKO_JWT_SECRET"), std::string::npos) << result.error;
}

TEST_F(ServiceSettingsFile, ProductionRefusesEachPublishedDevelopmentKey) {
  // Each key in turn is the last published one left.
  const struct {
    const char* environment;  // set before this step, with a key of its own
    const char* key;
  } steps[] = {{nullptr, "service.auth.jwt_secret"},
               {"BRISKO_JWT_SECRET", "service.auth.pin_key"},
               {"BRISKO_PIN_KEY", "service.wallet.card_key"}};
  for (const auto& step : steps) {
    if (step.environment != nullptr) setenv(step.environment, std::string(40, 'k').c_str(), 1);
    const auto result = LoadWith("mode", "mode = \"production\"");
    ASSERT_FALSE(result) << step.key;
    EXPECT_NE(result.error.find(std::string("\"") + step.key + "\" is the published development value"), std::string::npos)
        << result.error;
    EXPECT_EQ(result.error.find("dev-only-"), std::string::npos) << "never the value";
  }
  setenv("BRISKO_CARD_KEY", std::string(40, 'c').c_str(), 1);
  EXPECT_TRUE(LoadWith("mode", "mode = \"production\"")) << "own keys for all three";
  // Puts the published key back in force, so the next load passes because of the mode alone. The
  // service run below inherits this environment and needs the variable gone as well, or it would
  // not complain about jwt_secret.
  unsetenv("BRISKO_JWT_SECRET");
  EXPECT_TRUE(LoadWith("mode", "mode = \"dev\"")) << "development keeps its published keys";

  // The service does not start on them: a message and exit code 2.
  const auto file =
      Write("production.toml", std::regex_replace(DevText(), std::regex("mode = \"dev\""), "mode = \"production\""));
  // The loop below reads until the program closes its output, so a service that did start would
  // keep the test waiting here.
  const std::string command = "'" BRISKO_SERVICE_EXE "' --config '" + file.string() +
                              "' serve --listen 127.0.0.1:0 2>&1 </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 2) << output;
  EXPECT_NE(output.find("\"service.auth.jwt_secret\" is the published development value"), std::string::npos) << output;
}

TEST_F(ServiceSettingsFile, TheServiceFindsItsSettingsFromAnyFolder) {
  // No --config is given and the current folder is a fresh temporary one, so exit code 0 means the
  // program found its settings unaided. The database file does not exist yet, hence --create-db.
  const std::string command = "cd '" + mDir.string() +
                              "' && '" BRISKO_SERVICE_EXE "' --db 'sqlite:" + (mDir / "b.db").string() +
                              "' admin --create-db challenge list 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << output;
}

}  // namespace
}  // namespace brisko
