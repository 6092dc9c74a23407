#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/settings/GameSettings.h"
#include "protocol/SigningTexts.h"
#include "server/gateways/GatewaySettings.h"

namespace brisko {

// [service.rewards]: what the spin wheel's reward lookup may give.
struct RewardSettings {
  std::int64_t nonceLifetimeSeconds = 120;
  // AR redeems: a first-key digest is answered 201, so the game retries
  // with the second key.
  bool keyRotation = false;
  // The AR redeem without a digest; refused (403) unless this is on.
  bool allowUnvalidatedRedeem = false;
  std::int64_t dailyBudgetMb = 100000;  // data given as rewards per day, in all
  double chance = 0.25;                 // that a redeem gives a gift
  std::vector<std::int64_t> sizesMb{50, 100, 250, 500};
  int perSession = 1;
  int perUserPerDay = 3;
  std::string rewardType = "data";
};

// One of the game's data packs: what it costs and the lives it gives.
struct DataPack {
  std::int64_t priceRupees = 0;
  int lives = 0;
};

// [service.wallet]: the paid revives.
struct WalletSettings {
  // The data packs the game offers, by package number.
  std::map<int, DataPack> dataPacks{{29, {29, 1}},    {49, {49, 2}},    {99, {99, 5}},
                                    {199, {199, 10}}, {449, {449, 25}}, {649, {649, 40}}};
  int cardPinLength = 12;
  std::string cardKey;  // key of the stored card-PIN hashes (secret)
  int cardAttemptsPerWindow = 10;
  std::int64_t cardWindowSeconds = 600;
  int drawPointReviveCost = 1;  // draw points a revive spends
  int drawPointReviveLives = 1;
};

// [service.draw]: the weekly prize draw.
struct DrawSettings {
  int numbersPerPlayer = 6;  // the numbers the draw panel shows: a player earns no more a draw
  int winningNumbers = 6;
  int highestNumber = 40;  // numbers run from 1 to this
  // A runner end of play at this score or more earns a number, once a day.
  std::int64_t minScore = 500;
  // Rupees won by matching 0, 1, ... winningNumbers numbers.
  std::vector<std::int64_t> prizesByMatches{0, 0, 0, 100, 1000, 10000, 100000};
  // Prizes above this many rupees are paid by hand (a large prize).
  std::int64_t autoPayoutLimit = 5000;
};

// [service.console]: the operator's console, a web page and its JSON API
// on an address of their own.
struct ConsoleSettings {
  std::string listen;      // HOST:PORT or a bare port (loopback); empty: no console
  std::string pages;       // the folder of its pages; empty: the built-in default
  int idleSeconds = 1800;  // a staff session ends after this long unused
  // Password hashing cost: "moderate" (logins take a moment) or
  // "interactive" (cheaper, for tests).
  std::string passwordLimits = "moderate";
  int loginsPerNamePerMinute = 5;
  int loginsPerAddressPerMinute = 30;
};

// Everything the service reads from the [service] tables of the settings
// file, plus the two things it shares with the game: the signing texts and
// the version-check path.
struct ServiceSettings {
  // [service]
  std::string listen = "127.0.0.1:8080";
  std::string db;  // empty: sqlite:<data_dir>/brisko.db
  std::string dataDir = "data";
  bool production = false;  // mode = "dev" | "production"
  int threads = 0;          // 0: one per core
  std::string timeZone = "Asia/Colombo";
  int reviewStatus = 202;       // 200 puts the game in review mode
  std::string accessLog = "-";  // "-" is standard error

  // [service.metrics]: HOST:PORT of the metrics page; empty: none.
  std::string metricsListen;

  // [service.web]: the browser build's folder, served at /play/; empty: none.
  std::string webFolder;

  // [service.http]
  std::size_t maxHeaderBytes = 8 * 1024;
  std::size_t maxBodyBytes = 16 * 1024;
  int readTimeoutSeconds = 10;
  int idleTimeoutSeconds = 30;
  int shutdownGraceSeconds = 5;
  int maxConnections = 10000;          // open connections in all
  int maxConnectionsPerAddress = 500;  // from one client address
  // Proxies whose X-Forwarded-For names the client (exact addresses).
  std::vector<std::string> trustedProxies;

  // [service.auth]; the two keys may also come from the environment or a
  // secrets file (see the loader).
  std::string jwtSecret;
  std::string pinKey;
  std::string secretsFile;
  std::int64_t pinLifetimeSeconds = 120;
  int pinTries = 3;

  // [service.rate_limits]
  int loginsPerNumber = 3;
  std::int64_t numberWindowSeconds = 600;
  // High enough for the many players behind one carrier NAT address.
  int loginsPerAddressPerMinute = 600;

  // [service.versions]
  std::string version = "1.0.0";
  std::string newestVersion = "1.0.0";
  bool forceUpdate = false;

  // [service.leaderboard]
  int leaderboardSize = 50;
  int changePollMillis = 100;  // how often other nodes' changes are read

  // [service.play]
  double maxPointsPerSecond = 100;
  std::int64_t scoreSlack = 50;
  double maxArPointsPerSecond = 2;
  std::int64_t arScoreSlack = 5;
  double maxCoinsPerSecond = 500;  // the floor of a coin challenge's play time
  int maxOpenSessions = 10;        // per player; a new one ends the oldest beyond

  // [service.sms]
  std::string smsSender = "outbox";  // "outbox" | "http"
  std::string smsOutbox = "data/sms-outbox.jsonl";
  std::string smsGatewayUrl;

  // [service.gateways.*]: each operator system's own pool and timeout
  GatewaySettings gateways;

  // [service.storage]
  std::size_t groupCommitMax = 256;
  int postgresWriters = 16;

  RewardSettings rewards;
  ConsoleSettings console;
  WalletSettings wallet;
  DrawSettings draw;

  // From the game's settings.
  std::string healthPath;
  SigningTexts signing;
  PrizeDrawSettings prizeDrawPaths;  // the six reads are answered at these paths

  // The database to open: `db`, or the SQLite file in the data folder.
  [[nodiscard]] std::string DatabaseUrl() const { return db.empty() ? "sqlite:" + dataDir + "/brisko.db" : db; }
};

}  // namespace brisko
