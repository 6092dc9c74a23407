/*
 * Turns the settings file into a checked ServiceSettings or one error text. The game's loader
 * reads the file first; then it is parsed again here, and a Reader copies the [service] keys over
 * the defaults. A bad value does not stop the reading: the Reader keeps the first problem, and the
 * loader looks at it once, at the end. The order counts: each key is read before unknown keys are
 * refused, and the secrets are overlaid before their lengths are checked.
 */
#include "server/config/ServiceSettingsLoader.h"

#include <sys/stat.h>

#include <cstdlib>

#include <toml++/toml.h>
#include <boost/asio/ip/address.hpp>

#include "engine/settings/GameSettingsLoader.h"
#include "engine/settings/KnownSettings.h"
#include "server/config/DevelopmentSecrets.h"

namespace brisko {
namespace {

// Copies single settings out of the parsed table. An absent optional key leaves the caller's
// value, which is how the defaults survive; a value of the wrong type or range also leaves it and
// records a problem. It refers to the table without owning it, so the table must outlive the
// Reader.
class Reader {
 public:
  Reader(const toml::table& root, std::string source) : mRoot(root), mSource(std::move(source)) {}

  // Empty as long as nothing has failed.
  [[nodiscard]] const std::string& Error() const { return mError; }

  // An empty text is accepted; where that is not allowed, the loader checks it afterwards.
  void Text(std::string_view key, std::string& out, bool required = false) {
    auto node = Find(key, required);
    if (!node) return;
    if (const auto* text = node.as_string()) {
      out = text->get();
    } else {
      Fail(key, "must be a text");
    }
  }

  // The range is checked on the 64-bit value before it is narrowed, so `low` and `high` must
  // themselves fit in `Number`, or the cast would change an accepted value. A real such as 5.0 is
  // refused, since only TOML integers count.
  template <class Number>
  void Integer(std::string_view key, Number& out, std::int64_t low, std::int64_t high) {
    auto node = Find(key, false);
    if (!node) return;
    const auto* number = node.as_integer();
    if (number == nullptr || number->get() < low || number->get() > high) {
      Fail(key, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
      return;
    }
    out = static_cast<Number>(number->get());
  }

  void Real(std::string_view key, double& out, double low, double high = 1e300) {
    auto node = Find(key, false);
    if (!node) return;
    // value<double>() takes whole numbers too, so a chance written as 1 is read as 1.0.
    std::optional<double> value = node.value<double>();
    if (!value || *value < low || *value > high) {
      // The default `high` of 1e300 stands for no upper limit, and the message then names only the
      // lower one.
      Fail(key, high < 1e300 ? "must be a number from " + std::to_string(low) + " to " + std::to_string(high)
                             : "must be a number of at least " + std::to_string(low));
      return;
    }
    out = *value;
  }

  // A non-empty list of whole numbers, each from `low` to `high`.
  void IntegerList(std::string_view key, std::vector<std::int64_t>& out, std::int64_t low, std::int64_t high) {
    auto node = Find(key, false);
    if (!node) return;
    const auto* list = node.as_array();
    const std::string problem = "must be a list of whole numbers from " + std::to_string(low) + " to " +
                                std::to_string(high);
    // Users of these lists may count on one element: SetRewardBudget dereferences the largest of
    // `sizesMb`, which an empty list would not have.
    if (list == nullptr || list->empty()) return Fail(key, problem);
    // Collected aside, so a bad item leaves `out` as it was; a good list replaces the default
    // instead of adding to it.
    std::vector<std::int64_t> values;
    for (const toml::node& item : *list) {
      const auto* number = item.as_integer();
      if (number == nullptr || number->get() < low || number->get() > high) return Fail(key, problem);
      values.push_back(number->get());
    }
    out = std::move(values);
  }

  // A list of texts (it may be empty).
  void TextList(std::string_view key, std::vector<std::string>& out) {
    auto node = Find(key, false);
    if (!node) return;
    const auto* list = node.as_array();
    if (list == nullptr) return Fail(key, "must be a list of texts");
    std::vector<std::string> values;
    for (const toml::node& item : *list) {
      const auto* text = item.as_string();
      if (text == nullptr) return Fail(key, "must be a list of texts");
      values.push_back(text->get());
    }
    out = std::move(values);
  }

  // Only true and false are taken: 1 or "true" in quotes is refused.
  void Flag(std::string_view key, bool& out) {
    auto node = Find(key, false);
    if (!node) return;
    if (const auto* flag = node.as_boolean()) {
      out = flag->get();
    } else {
      Fail(key, "must be true or false");
    }
  }

  // Keeps the first problem and drops later ones, so callers may go on reading after a failure,
  // and the order of the checks decides which problem is reported.
  void Fail(std::string_view key, const std::string& problem) {
    if (mError.empty()) mError = mSource + ": setting \"" + std::string(key) + "\" " + problem;
  }

  // After every key is read: a key of [service] that none of them named fails.
  void RefuseUnknownKeys() {
    // An earlier problem stays the one reported.
    if (!mError.empty()) return;
    if (auto problem = mKnown.FindUnknown(mRoot, "service")) mError = mSource + ": " + *problem;
  }

 private:
  // Each typed read passes through here. The key is noted as known before it is looked up, so it
  // counts as known even when the file leaves it out. The dots in `key` lead through nested
  // tables.
  toml::node_view<const toml::node> Find(std::string_view key, bool required) {
    mKnown.Add(key);
    auto node = mRoot.at_path(key);
    if (!node && required) Fail(key, "is missing");
    return node;
  }

  const toml::table& mRoot;
  std::string mSource;
  std::string mError;
  KnownSettings mKnown;
};

// The two keys may stay out of the settings file: an owner-only secrets
// file named by service.auth.secrets_file, then the environment, override it.
void ReadSecrets(Reader& r, const std::filesystem::path& settingsFile, ServiceSettings& s) {
  if (!s.secretsFile.empty()) {
    std::filesystem::path file = s.secretsFile;
    // A relative name is taken from the settings file's folder, not from the directory the service
    // was started in.
    if (file.is_relative()) file = settingsFile.parent_path() / file;
    struct stat info {};
    // stat follows symbolic links, so the permissions tested below are those of the file itself,
    // not of a link to it.
    if (::stat(file.c_str(), &info) != 0) {
      r.Fail("service.auth.secrets_file", "names a file that cannot be read");
      return;
    }
    // The mask 077 covers all group and other bits: mode 0640 leaves 040 and is refused, 0600
    // leaves 0 and passes.
    if ((info.st_mode & 077) != 0) {
      r.Fail("service.auth.secrets_file", "must be readable by its owner only (chmod 600)");
      return;
    }
    try {
      const toml::table secrets = toml::parse_file(file.string());
      for (const auto& [key, node] : secrets) {
        // Maps each allowed name to the field it overwrites. Any other name gives no target and
        // fails, so a misspelt key is reported instead of being ignored.
        std::string* target = key == "jwt_secret" ? &s.jwtSecret
                              : key == "pin_key"  ? &s.pinKey
                              : key == "card_key" ? &s.wallet.cardKey
                                                  : nullptr;
        if (target == nullptr || !node.is_string()) {
          r.Fail("service.auth.secrets_file", "may hold only the texts jwt_secret, pin_key and card_key");
          return;
        }
        *target = node.as_string()->get();
      }
    } catch (const toml::parse_error&) {
      r.Fail("service.auth.secrets_file", "is not a readable settings file");
      return;
    }
  }
  // The environment is read last and so wins over both files. A variable set to an empty text
  // counts as unset and cannot wipe a key read before. A failure in the secrets file returns
  // before this point.
  if (const char* value = std::getenv("BRISKO_JWT_SECRET"); value != nullptr && *value != '\0') s.jwtSecret = value;
  if (const char* value = std::getenv("BRISKO_PIN_KEY"); value != nullptr && *value != '\0') s.pinKey = value;
  if (const char* value = std::getenv("BRISKO_CARD_KEY"); value != nullptr && *value != '\0') {
    s.wallet.cardKey = value;
  }
}

void ReadRewards(Reader& r, RewardSettings& s) {
  r.Integer("service.rewards.nonce_lifetime_seconds", s.nonceLifetimeSeconds, 1, 3600);
  r.Flag("service.rewards.key_rotation", s.keyRotation);
  r.Flag("service.rewards.allow_unvalidated_redeem", s.allowUnvalidatedRedeem);
  // The shift needs the 64-bit type: 40 places are too many for an int of 32 bits.
  r.Integer("service.rewards.daily_budget_mb", s.dailyBudgetMb, 0, std::int64_t{1} << 40);
  r.Real("service.rewards.chance", s.chance, 0, 1);
  r.IntegerList("service.rewards.sizes_mb", s.sizesMb, 1, 1000000);
  r.Integer("service.rewards.per_session", s.perSession, 0, 1000000);
  r.Integer("service.rewards.per_user_per_day", s.perUserPerDay, 0, 1000000);
  r.Text("service.rewards.reward_type", s.rewardType);
}

void ReadWallet(Reader& r, WalletSettings& s) {
  // Only the packages already in the default map are read, and they are changed in place: package
  // 29 reads service.wallet.data_packs.29.price and .lives. A table for another number is never
  // noted as known, so RefuseUnknownKeys reports it.
  for (auto& [package, pack] : s.dataPacks) {
    const std::string table = "service.wallet.data_packs." + std::to_string(package);
    r.Integer(table + ".price", pack.priceRupees, 1, 1000000);
    r.Integer(table + ".lives", pack.lives, 1, 1000);
  }
  // Even the shortest PIN, 8 digits, leaves 100 million values; IssueCardBatch draws again when
  // one is taken.
  r.Integer("service.wallet.card_pin_length", s.cardPinLength, 8, 32);
  r.Text("service.wallet.card_key", s.cardKey);
  r.Integer("service.wallet.card_attempts_per_window", s.cardAttemptsPerWindow, 1, 1000000);
  r.Integer("service.wallet.card_window_seconds", s.cardWindowSeconds, 1, 7 * 24 * 3600);
  r.Integer("service.wallet.draw_point_revive_cost", s.drawPointReviveCost, 1, 1000);
  r.Integer("service.wallet.draw_point_revive_lives", s.drawPointReviveLives, 1, 1000);
}

// The operator pools share these three keys and their bounds; `table` is the prefix that tells
// them apart.
void ReadGatewayPool(Reader& r, const std::string& table, GatewayPoolSettings& s) {
  r.Integer(table + ".threads", s.threads, 1, 1024);
  r.Integer(table + ".queue", s.queue, 1, 1000000);
  r.Integer(table + ".timeout_seconds", s.timeoutSeconds, 1, 600);
}

void ReadGateways(Reader& r, GatewaySettings& s) {
  ReadGatewayPool(r, "service.gateways.directory", s.directory);
  ReadGatewayPool(r, "service.gateways.sms", s.sms);
  ReadGatewayPool(r, "service.gateways.billing", s.billing);
  ReadGatewayPool(r, "service.gateways.mobile_money", s.mobileMoney);
}

void ReadDraw(Reader& r, DrawSettings& s) {
  r.Integer("service.draw.numbers_per_player", s.numbersPerPlayer, 1, 100);
  r.Integer("service.draw.winning_numbers", s.winningNumbers, 1, 100);
  r.Integer("service.draw.highest_number", s.highestNumber, 1, 10000);
  r.Integer("service.draw.min_score", s.minScore, 0, 2147483647);
  r.IntegerList("service.draw.prizes_by_matches", s.prizesByMatches, 0, 1000000000);
  r.Integer("service.draw.auto_payout_limit", s.autoPayoutLimit, 0, 1000000000);
  // These cross-checks come after all the reads and judge the values in force, whether from the
  // file or the defaults. A file that sets only highest_number to 5 fails here, because the
  // default is 6 winning numbers.
  if (s.winningNumbers > s.highestNumber) {
    r.Fail("service.draw.winning_numbers", "must be at most service.draw.highest_number");
  }
  if (s.numbersPerPlayer > s.highestNumber) {
    r.Fail("service.draw.numbers_per_player", "must be at most service.draw.highest_number");
  }
  // Zero matches has a prize too, hence one more than the winning numbers: 6 need 7 prizes.
  // Setting winning_numbers to 5 alone fails, since the default list still holds 7.
  if (s.prizesByMatches.size() != static_cast<std::size_t>(s.winningNumbers) + 1) {
    r.Fail("service.draw.prizes_by_matches", "must hold one prize for each count of matches, 0 to winning_numbers");
  }
}

}  // namespace

// The result carries either settings or an error. Each early return leaves the settings unset.
ServiceSettingsResult LoadServiceSettings(const std::filesystem::path& file) {
  ServiceSettingsResult result;
  // Comes first because the health path, the prize draw paths and the signing texts are taken from
  // the game's settings.
  const GameSettingsResult game = LoadGameSettings(file);
  if (!game) {
    result.error = game.error;
    return result;
  }
  toml::table root;
  try {
    root = toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    result.error = file.string() + ": " + std::string(e.description());
    return result;
  }

  // Starts out with the defaults of ServiceSettings; the reads below replace only what the file
  // names.
  ServiceSettings s;
  s.healthPath = game.settings->HealthPath;
  s.prizeDrawPaths = game.settings->prizeDraw;
  // Filled by position, so this order must stay in step with the order SigningTexts expects.
  s.signing = {game.settings->SaltA, game.settings->SaltB, game.settings->SaltC,
               game.settings->SaltD, game.settings->SaltE, game.settings->SaltF,
               game.settings->SaltG, game.settings->SaltH, game.settings->SaltI};

  Reader r(root, file.string());
  // Kept as text until the secrets are in; the settings themselves hold only the `production`
  // flag.
  std::string mode = "dev";
  r.Text("service.listen", s.listen);
  r.Text("service.db", s.db);
  r.Text("service.data_dir", s.dataDir);
  r.Text("service.mode", mode);
  r.Integer("service.threads", s.threads, 0, 256);
  r.Text("service.time_zone", s.timeZone);
  r.Integer("service.review_status", s.reviewStatus, 200, 202);
  r.Text("service.access_log", s.accessLog);
  r.Text("service.metrics.listen", s.metricsListen);
  r.Text("service.console.listen", s.console.listen);
  r.Text("service.console.pages", s.console.pages);
  r.Integer("service.console.idle_seconds", s.console.idleSeconds, 1, 7 * 24 * 3600);
  r.Text("service.console.password_limits", s.console.passwordLimits);
  // Tests the value in force, which is the default when the key is absent.
  if (s.console.passwordLimits != "moderate" && s.console.passwordLimits != "interactive") {
    r.Fail("service.console.password_limits", "must be \"moderate\" or \"interactive\"");
  }
  r.Integer("service.console.logins_per_name_per_minute", s.console.loginsPerNamePerMinute, 1, 1000);
  r.Integer("service.console.logins_per_address_per_minute", s.console.loginsPerAddressPerMinute, 1, 100000);
  r.Text("service.web.folder", s.webFolder);

  // 1 << 20 is 1048576 bytes, the ceiling for headers and body alike.
  r.Integer("service.http.max_header_bytes", s.maxHeaderBytes, 1024, 1 << 20);
  r.Integer("service.http.max_body_bytes", s.maxBodyBytes, 256, 1 << 20);
  r.Integer("service.http.read_timeout_seconds", s.readTimeoutSeconds, 1, 3600);
  r.Integer("service.http.idle_timeout_seconds", s.idleTimeoutSeconds, 1, 3600);
  r.Integer("service.http.shutdown_grace_seconds", s.shutdownGraceSeconds, 0, 600);
  r.Integer("service.http.max_connections", s.maxConnections, 1, 1000000);
  r.Integer("service.http.max_connections_per_address", s.maxConnectionsPerAddress, 1, 1000000);
  r.TextList("service.http.trusted_proxies", s.trustedProxies);

  r.Text("service.auth.jwt_secret", s.jwtSecret);
  r.Text("service.auth.pin_key", s.pinKey);
  r.Text("service.auth.secrets_file", s.secretsFile);
  r.Integer("service.auth.pin_lifetime_seconds", s.pinLifetimeSeconds, 10, 3600);
  r.Integer("service.auth.pin_tries", s.pinTries, 1, 10);

  r.Integer("service.rate_limits.logins_per_number", s.loginsPerNumber, 1, 1000);
  r.Integer("service.rate_limits.number_window_seconds", s.numberWindowSeconds, 1, 24 * 3600);
  r.Integer("service.rate_limits.logins_per_address_per_minute", s.loginsPerAddressPerMinute, 1, 1000000);

  r.Text("service.versions.version", s.version);
  r.Text("service.versions.newest_version", s.newestVersion);
  r.Flag("service.versions.force_update", s.forceUpdate);

  r.Integer("service.leaderboard.size", s.leaderboardSize, 1, 1000);
  r.Integer("service.leaderboard.change_poll_ms", s.changePollMillis, 5, 60000);

  r.Real("service.play.max_points_per_second", s.maxPointsPerSecond, 0);
  r.Integer("service.play.score_slack", s.scoreSlack, 0, 1000000);
  r.Real("service.play.max_ar_points_per_second", s.maxArPointsPerSecond, 0);
  r.Integer("service.play.ar_score_slack", s.arScoreSlack, 0, 1000000);
  // Unlike the two point rates above, this one may not be zero.
  r.Real("service.play.max_coins_per_second", s.maxCoinsPerSecond, 0.001);
  r.Integer("service.play.max_open_sessions", s.maxOpenSessions, 1, 10000);

  r.Text("service.sms.sender", s.smsSender);
  r.Text("service.sms.outbox", s.smsOutbox);
  r.Text("service.sms.gateway_url", s.smsGatewayUrl);

  r.Integer("service.storage.group_commit_max", s.groupCommitMax, 1, 100000);
  // At least one, since SetRewardBudget hands this count on as the number of shards of a day's
  // budget on Postgres.
  r.Integer("service.storage.postgres_writers", s.postgresWriters, 1, 64);

  // A new group of settings is read here, before the unknown keys are refused.
  ReadRewards(r, s.rewards);
  ReadWallet(r, s.wallet);
  ReadDraw(r, s.draw);
  ReadGateways(r, s.gateways);

  // Must follow the last read from the table: a key first read after this line would be refused as
  // unknown whenever a file sets it. ReadSecrets may come later, as it looks up nothing in this
  // table.
  r.RefuseUnknownKeys();
  // Needs secrets_file and the three keys already read, because it overwrites those keys. It must
  // also precede the checks below, which would otherwise judge values that are about to be
  // replaced.
  ReadSecrets(r, file, s);

  if (mode == "production") {
    s.production = true;
  } else if (mode != "dev") {
    r.Fail("service.mode", "must be \"dev\" or \"production\"");
  }
  // Anyone can sign tokens with the keys the repository publishes.
  if (s.production) {
    // Points at the fields after the overlay, so a development value is refused whether it came
    // from the settings file, the secrets file or the environment.
    const std::pair<const char*, const std::string*> keys[] = {{"service.auth.jwt_secret", &s.jwtSecret},
                                                               {"service.auth.pin_key", &s.pinKey},
                                                               {"service.wallet.card_key", &s.wallet.cardKey}};
    for (const auto& [key, value] : keys) {
      if (IsDevelopmentSecret(*value)) {
        r.Fail(key, "is the published development value; production needs a secret of its own");
      }
    }
  }
  // The three length checks hold in dev mode as well. The keys have no default, so one that is set
  // nowhere is still empty and fails here. The length is counted in bytes.
  if (s.jwtSecret.size() < 32) {
    r.Fail("service.auth.jwt_secret",
           "must be at least 32 characters (the file, the secrets file or BRISKO_JWT_SECRET)");
  }
  if (s.pinKey.size() < 16) {
    r.Fail("service.auth.pin_key", "must be at least 16 characters (the file, the secrets file or BRISKO_PIN_KEY)");
  }
  if (s.wallet.cardKey.size() < 16) {
    r.Fail("service.wallet.card_key", "must be at least 16 characters (the file, the secrets file or BRISKO_CARD_KEY)");
  }
  if (s.smsSender != "outbox" && s.smsSender != "http") r.Fail("service.sms.sender", "must be \"outbox\" or \"http\"");
  // The outbox sender needs no address, so an empty one is refused only for "http".
  if (s.smsSender == "http" && s.smsGatewayUrl.empty())
    r.Fail("service.sms.gateway_url", "is needed by the http sender");

  // Each entry must be one literal address: a host name or a network range does not parse. The
  // error_code overload reports that without throwing, and the first bad entry is the one named.
  for (const std::string& proxy : s.trustedProxies) {
    boost::system::error_code bad;
    boost::asio::ip::make_address(proxy, bad);
    if (bad) r.Fail("service.http.trusted_proxies", "must list IP addresses (\"" + proxy + "\" is not one)");
  }

  // The one place where the collected problem is looked at. Settings are handed over only when
  // every read and check has passed, so a caller never gets a partly checked set.
  if (!r.Error().empty()) {
    result.error = r.Error();
    return result;
  }
  result.settings = std::move(s);
  return result;
}

}  // namespace brisko
