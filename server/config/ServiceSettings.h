#pragma once

#include <cstdint>
#include <string>

#include "protocol/SigningTexts.h"

namespace brisko {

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
  int reviewStatus = 202;      // 200 puts the game in review mode
  std::string accessLog = "-";  // "-" is standard error

  // [service.http]
  std::size_t maxHeaderBytes = 8 * 1024;
  std::size_t maxBodyBytes = 16 * 1024;
  int readTimeoutSeconds = 10;
  int idleTimeoutSeconds = 30;
  int shutdownGraceSeconds = 5;
  int maxConnections = 10000;           // open connections in all
  int maxConnectionsPerAddress = 500;   // from one client address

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
  int loginsPerAddressPerMinute = 30;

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

  // [service.storage]
  std::size_t groupCommitMax = 256;
  int postgresWriters = 8;

  // From the game's settings.
  std::string healthPath;
  SigningTexts signing;

  // The database to open: `db`, or the SQLite file in the data folder.
  [[nodiscard]] std::string DatabaseUrl() const {
    return db.empty() ? "sqlite:" + dataDir + "/brisko.db" : db;
  }
};

}  // namespace brisko
