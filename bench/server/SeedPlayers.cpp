// seed-players --config FILE --db URL --players N [--tokens FILE --token-players K]
//              [--wallet-tokens FILE --wallet-players W] [--player-tokens FILE]
//              [--day-of-play SESSIONS]
// Adds N players with random best scores in one statement (so a million
// take seconds), plus one known player in the middle of the board, and
// prints an access token of that player for the load runs. With --tokens,
// K more players who play in the load runs, one token of each a line.
// With --wallet-tokens, W players with prepaid lines and a large balance,
// for the wallet's load runs. With --player-tokens, a token of each of the
// first seeded players (at most 100,000), one a line. With --day-of-play,
// that many sessions of the last day, spread over the seeded players, one
// in twenty left open (a crash, a closed app): what a day of play leaves
// in the table.
#include <algorithm>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "server/auth/Jwt.h"
#include "server/config/ServiceSettingsLoader.h"
#include "server/storage/Clock.h"
#include "server/storage/Database.h"
#include "server/storage/PostgresConnection.h"

int main(int argc, char** argv) {
  using namespace brisko;
  CLI::App app{"seed the service database with players"};
  std::string config = "config/brisko.toml";
  std::string db;
  std::int64_t players = 10000;
  std::string tokensFile;
  std::int64_t tokenPlayers = 1000;
  std::string walletTokensFile;
  std::int64_t walletPlayers = 1000;
  std::string playerTokensFile;
  std::int64_t dayOfPlay = 0;
  app.add_option("--config", config)->check(CLI::ExistingFile);
  app.add_option("--db", db)->required();
  app.add_option("--players", players)->check(CLI::Range(1, 100000000));
  app.add_option("--tokens", tokensFile);
  app.add_option("--token-players", tokenPlayers)->check(CLI::Range(1, 100000));
  app.add_option("--wallet-tokens", walletTokensFile);
  app.add_option("--wallet-players", walletPlayers)->check(CLI::Range(1, 1000000));
  app.add_option("--player-tokens", playerTokensFile);
  app.add_option("--day-of-play", dayOfPlay)->check(CLI::Range(0, 100000000));
  CLI11_PARSE(app, argc, argv);
  auto settings = LoadServiceSettings(config);
  if (!settings) {
    std::cerr << settings.error << "\n";
    return 2;
  }
  try {
    auto database = Database::Open(db);
    const bool sqlite = database->Dialect() == SqlDialect::Sqlite;
    const std::string generate =
        sqlite ? "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) "
                 "INSERT INTO users (id, mobile, name, location, is_prepaid, is_postpaid, best_score, best_at, "
                 "created_at) SELECT 'seed' || i, 'seed' || i, 'Player ' || i, 'Colombo 07', 1, 0, "
                 "abs(random()) % 100000 + 1, i, 0 FROM n"
               : "INSERT INTO users (id, mobile, name, location, is_prepaid, is_postpaid, best_score, best_at, "
                 "created_at) SELECT 'seed' || i, 'seed' || i, 'Player ' || i, 'Colombo 07', 1, 0, "
                 "(random() * 100000)::bigint + 1, i, 0 FROM generate_series(1, $1) AS i";
    database->Writes().RunAndWait([&](Connection& c) {
      c.Run(generate, {players});
      c.Run("INSERT INTO users (id, mobile, name, location, is_prepaid, is_postpaid, best_score, best_at, created_at) "
            "VALUES ('bench-player', '770000000', 'Bench Player', 'Kandy', 1, 0, 50000, $1, 0)",
            {NowMicros()});
      if (!tokensFile.empty()) {
        c.Run("INSERT INTO users (id, mobile, name, location, is_prepaid, is_postpaid, created_at) "
              "SELECT 'bench-' || i, 'bench-' || i, 'Bench ' || i, 'Galle', 1, 0, 0 FROM " +
                  std::string(sqlite ? "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) "
                                       "SELECT i FROM n)"
                                     : "generate_series(1, $1) AS i"),
              {tokenPlayers});
      }
      if (!walletTokensFile.empty()) {
        const std::string numbers =
            sqlite ? "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) SELECT i FROM n)"
                   : "generate_series(1, $1) AS i";
        c.Run("INSERT INTO users (id, mobile, name, location, is_prepaid, is_postpaid, created_at) "
              "SELECT 'wallet-' || i, 'wallet-' || i, 'Wallet ' || i, 'Galle', 1, 0, 0 FROM " +
                  numbers,
              {walletPlayers});
        c.Run("INSERT INTO subscribers (mobile, line_type, created_at) SELECT 'wallet-' || i, 'prepaid', 0 FROM " +
                  numbers,
              {walletPlayers});
        c.Run("INSERT INTO billing_accounts (mobile, balance_cents) SELECT 'wallet-' || i, 100000000000 FROM " + numbers,
              {walletPlayers});
        c.Run("INSERT INTO billing_entries (reference, mobile, kind, amount_cents, at) "
              "SELECT 'seed-' || i, 'wallet-' || i, 'credit', 100000000000, 0 FROM " +
                  numbers,
              {walletPlayers});
      }
      if (dayOfPlay > 0) {
        // Session i is player i % N's, started in the last day, ended a
        // minute later with a small score unless it is left open.
        const std::string sessions =
            sqlite ? "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) "
                     "INSERT INTO play_sessions (id, user_id, started_at, ended_at, kind, score) "
                     "SELECT printf('day%029d', i), 'seed' || (i % $2 + 1), $3 - abs(random()) % 86400000000, NULL, "
                     "NULL, NULL FROM n"
                   : "INSERT INTO play_sessions (id, user_id, started_at, ended_at, kind, score) "
                     "SELECT 'day' || lpad(i::text, 29, '0'), 'seed' || (i % $2 + 1), "
                     "$3 - (random() * 86400000000)::bigint, NULL, NULL, NULL FROM generate_series(1, $1) AS i";
        c.Run(sessions, {dayOfPlay, players, NowMicros()});
        c.Run("UPDATE play_sessions SET ended_at = started_at + 60000000, kind = 'runner', score = 1 + "
              "length(id) * (started_at % 97) WHERE id LIKE 'day%' AND started_at % 20 <> 0");
      }
      c.RunScript(sqlite ? "ANALYZE" : "ANALYZE users; ANALYZE play_sessions");
    });
    // What autovacuum does to a table that settled: the visibility map lets
    // the rank refresh read the index alone. VACUUM cannot run in a
    // transaction, so it goes on a connection of its own.
    if (!sqlite) {
      PostgresConnection vacuum(db);
      vacuum.RunScript("VACUUM users");
      if (dayOfPlay > 0) vacuum.RunScript("VACUUM play_sessions");
    }
    const std::int64_t now = NowMicros() / 1'000'000;
    const Jwt jwt(settings.settings->jwtSecret);
    if (!tokensFile.empty()) {
      std::ofstream tokens(tokensFile);
      for (std::int64_t i = 1; i <= tokenPlayers; ++i) tokens << jwt.Sign("bench-" + std::to_string(i), 0, now) << "\n";
    }
    if (!playerTokensFile.empty()) {
      std::ofstream tokens(playerTokensFile);
      for (std::int64_t i = 1; i <= std::min<std::int64_t>(players, 100000); ++i)
        tokens << jwt.Sign("seed" + std::to_string(i), 0, now) << "\n";
    }
    if (!walletTokensFile.empty()) {
      std::ofstream tokens(walletTokensFile);
      for (std::int64_t i = 1; i <= walletPlayers; ++i)
        tokens << jwt.Sign("wallet-" + std::to_string(i), 0, now) << "\n";
    }
    std::cout << jwt.Sign("bench-player", 0, now) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "seed-players: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
