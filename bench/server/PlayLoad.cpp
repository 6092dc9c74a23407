// play-load: play as players do. Each connection is a thread with a
// keep-alive client that plays as one virtual player after another, from
// its own share of the tokens (so no two connections ever play as the same
// player at once): the player logs in once (its token; the first board read
// tells its best score), then plays a few sessions, start then end, with
// scores that are mostly small and now and then a new best. After an end a
// player reads the leaderboard now and then, and its own best must be what
// it has scored (a miss is counted and fails the run); the daily board is
// read now and then too.
//
//   play-load --config FILE --port P --tokens FILE [--connections 64] [--seconds 5]
//             [--ends-per-second R] [--read-every K] [--seed S]
//
// --ends-per-second paces the whole load to about R ends a second (0: as
// fast as it goes). Prints one line:
//   RESULT ends_per_s=... rps=... end_p50_ms=... end_p99_ms=... p99_ms=... errors=... misses=... players=...
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include <httplib.h>
#include <CLI/CLI.hpp>

#include "protocol/FormEncoding.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/config/ServiceSettingsLoader.h"

namespace brisko {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kForm = "application/x-www-form-urlencoded";

struct Options {
  std::string config;
  int port = 0;
  std::string tokensFile;
  int connections = 64;
  double seconds = 5;
  double endsPerSecond = 0;
  int readEvery = 4;
  unsigned seed = 1;
};

struct Tally {
  std::vector<double> endMicros;
  std::vector<double> callMicros;
  std::int64_t ends = 0;
  std::int64_t errors = 0;
  std::int64_t misses = 0;
  std::int64_t players = 0;
  std::map<std::string, std::int64_t> unexpected;  // "call status"
};

// Scores as a run of the game gives them: most end early and small (an
// exponential spread around a few hundred points), a few beat the best.
class ScoreDraw {
 public:
  explicit ScoreDraw(unsigned seed) : mRandom(seed) {}

  std::int64_t Next(std::int64_t best) {
    if (std::uniform_real_distribution<double>(0, 1)(mRandom) < kNewBestShare) {
      return best + 1 + std::uniform_int_distribution<std::int64_t>(0, 999)(mRandom);
    }
    return 1 + static_cast<std::int64_t>(std::exponential_distribution<double>(1.0 / 400)(mRandom));
  }
  int Sessions() { return std::uniform_int_distribution<int>(1, 6)(mRandom); }
  bool OneIn(int k) { return k > 0 && std::uniform_int_distribution<int>(0, k - 1)(mRandom) == 0; }

 private:
  static constexpr double kNewBestShare = 0.03;
  std::mt19937_64 mRandom;
};

class VirtualPlayer {
 public:
  VirtualPlayer(const Options& o, const ServiceSettings& s, Tally& tally)
      : mSettings(s), mClient("127.0.0.1", o.port), mTally(tally) {
    mClient.set_keep_alive(true);
    // A POST's head and body go out in two writes: without this the body
    // waits for the server's delayed acknowledgement.
    mClient.set_tcp_nodelay(true);
    mClient.set_read_timeout(15, 0);
  }

  // The player's best, from the board; nothing when the read failed.
  std::optional<std::int64_t> ReadOwnBest() {
    std::string body;
    if (Call("leaderboard", "GET", std::string(paths::kLeaderboard), "", 200, &body) != 200) return std::nullopt;
    const auto board = ReadReply<FromJsonOBLeaderBoard>(body);
    if (!board) return std::nullopt;
    return board.record->currentScore;
  }

  void ReadDailyBoard() {
    Call("daily board", "GET",
         std::string(paths::kDailyLeaderboardPrefix) + "1" + std::string(paths::kDailyLeaderboardSkip) + "0", "", 200);
  }

  // One session; whether its end was recorded.
  bool Play(std::int64_t score) {
    std::string body;
    if (Call("start", "POST", std::string(paths::kPlayStart), "", 201, &body) != 201) return false;
    const auto start = ReadReply<FromJsonOBStart>(body);
    if (!start) return false;
    const std::string& session = start.record->play_session;
    const auto began = Clock::now();
    const int status = Call(
        "end", "POST", std::string(paths::kPlayEndPrefix) + session,
        EncodeForm({{"score", std::to_string(score)}, {"hash", EndOfPlayHash(mSettings.signing, session, score)}}), 200);
    if (status != 200) return false;
    mTally.endMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    ++mTally.ends;
    return true;
  }

  void SetToken(std::string token) { mToken = std::move(token); }

 private:
  int Call(const std::string& name, const char* method, const std::string& path, const std::string& body, int expected,
           std::string* reply = nullptr) {
    const httplib::Headers auth{{"Authorization", mToken}};
    const auto began = Clock::now();
    auto result = std::string(method) == "GET" ? mClient.Get(path.c_str(), auth)
                                               : mClient.Post(path.c_str(), auth, body, kForm);
    mTally.callMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    const int status = result ? result->status : 0;
    if (reply != nullptr && result) *reply = result->body;
    if (status != expected) {
      ++mTally.errors;
      ++mTally.unexpected[name + " " + std::to_string(status)];
    }
    return status;
  }

  const ServiceSettings& mSettings;
  httplib::Client mClient;
  std::string mToken;
  Tally& mTally;
};

double Percentile(std::vector<double>& micros, double p) {
  if (micros.empty()) return 0;
  std::sort(micros.begin(), micros.end());
  return micros[static_cast<std::size_t>(p * static_cast<double>(micros.size() - 1))] / 1000;
}

int Run(const Options& o) {
  const auto loaded = LoadServiceSettings(o.config);
  if (!loaded) {
    std::cerr << loaded.error << "\n";
    return 2;
  }
  std::vector<std::string> tokens;
  {
    std::ifstream in(o.tokensFile);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) tokens.push_back(line);
    }
  }
  if (tokens.size() < static_cast<std::size_t>(o.connections)) {
    std::cerr << "play-load: fewer tokens than connections\n";
    return 2;
  }
  std::vector<Tally> tallies(static_cast<std::size_t>(o.connections));
  const auto started = Clock::now();
  const auto deadline = started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
  // Paced: each connection's sessions are spaced so that all of them
  // together end about R a second.
  const auto spacing = o.endsPerSecond > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                                 static_cast<double>(o.connections) / o.endsPerSecond))
                                           : Clock::duration::zero();
  std::vector<std::thread> threads;
  for (int t = 0; t < o.connections; ++t) {
    threads.emplace_back([&, t] {
      Tally& tally = tallies[static_cast<std::size_t>(t)];
      VirtualPlayer player(o, *loaded.settings, tally);
      ScoreDraw draw(o.seed * 1000003u + static_cast<unsigned>(t));
      // This connection's share of the players, in an order of its own.
      std::vector<std::size_t> mine;
      for (std::size_t i = static_cast<std::size_t>(t); i < tokens.size(); i += static_cast<std::size_t>(o.connections))
        mine.push_back(i);
      std::shuffle(mine.begin(), mine.end(), std::mt19937(o.seed * 7919u + static_cast<unsigned>(t)));
      auto next = started + spacing * t / o.connections;
      for (std::size_t k = 0; Clock::now() < deadline; ++k) {
        player.SetToken(tokens[mine[k % mine.size()]]);
        ++tally.players;
        auto best = player.ReadOwnBest();
        if (!best) continue;
        for (int s = draw.Sessions(); s > 0 && Clock::now() < deadline; --s) {
          if (spacing > Clock::duration::zero()) {
            std::this_thread::sleep_until(next);
            next += spacing;
          }
          const std::int64_t score = draw.Next(*best);
          if (!player.Play(score)) continue;
          *best = std::max(*best, score);
          if (draw.OneIn(o.readEvery)) {
            // Read your write: the end is on the board before its answer.
            const auto seen = player.ReadOwnBest();
            if (seen && *seen != *best) {
              ++tally.misses;
              best = seen;
            }
          }
          if (draw.OneIn(2 * o.readEvery)) player.ReadDailyBoard();
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

  Tally all;
  for (Tally& t : tallies) {
    all.endMicros.insert(all.endMicros.end(), t.endMicros.begin(), t.endMicros.end());
    all.callMicros.insert(all.callMicros.end(), t.callMicros.begin(), t.callMicros.end());
    all.ends += t.ends;
    all.errors += t.errors;
    all.misses += t.misses;
    all.players += t.players;
    for (const auto& [k, v] : t.unexpected) all.unexpected[k] += v;
  }
  const auto calls = static_cast<double>(all.callMicros.size());
  std::printf("RESULT ends_per_s=%.0f rps=%.0f end_p50_ms=%.3f end_p99_ms=%.3f p99_ms=%.3f errors=%lld misses=%lld "
              "players=%lld\n",
              static_cast<double>(all.ends) / elapsed, calls / elapsed, Percentile(all.endMicros, 0.5),
              Percentile(all.endMicros, 0.99), Percentile(all.callMicros, 0.99), static_cast<long long>(all.errors),
              static_cast<long long>(all.misses), static_cast<long long>(all.players));
  for (const auto& [k, v] : all.unexpected)
    std::fprintf(stderr, "play-load: unexpected %s x%lld\n", k.c_str(), static_cast<long long>(v));
  if (all.misses > 0) {
    std::fprintf(stderr, "play-load: %lld reads did not show the reader's own end\n",
                 static_cast<long long>(all.misses));
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace brisko

int main(int argc, char** argv) {
  brisko::Options o;
  CLI::App app{"load runs of play as players play"};
  app.add_option("--config", o.config)->required()->check(CLI::ExistingFile);
  app.add_option("--port", o.port)->required()->check(CLI::Range(1, 65535));
  app.add_option("--tokens", o.tokensFile)->required()->check(CLI::ExistingFile);
  app.add_option("--connections", o.connections)->check(CLI::Range(1, 2000));
  app.add_option("--seconds", o.seconds)->check(CLI::Range(0.1, 86400.0));
  app.add_option("--ends-per-second", o.endsPerSecond)->check(CLI::Range(0.0, 1e7));
  app.add_option("--read-every", o.readEvery)->check(CLI::Range(1, 1000000));
  app.add_option("--seed", o.seed);
  CLI11_PARSE(app, argc, argv);
  return brisko::Run(o);
}
