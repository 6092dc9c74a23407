// wallet-load: load runs of the reward, wallet and draw calls, each
// connection a thread of its own with a blocking keep-alive client (each
// step needs the answer of the one before: a nonce, a session).
//
//   wallet-load --config FILE --port P --tokens FILE --mode MODE [--connections 64] [--seconds 5]
//
// Modes: redeem (a nonce and its runner redeem, the pair timed), datapack
// (data-pack purchases, each with a timestamp of its own), earn (start and
// end of play, each play by a player of its own, so every end earns a
// draw point), fresh (the same, scoring one below the draw point's score:
// what earning adds), soak (every call of the game in turn, as a player
// would, with double taps; see scripts/run-soak). Prints one line:
//   RESULT rps=... p50_ms=... p99_ms=... errors=... [mode's counts]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <httplib.h>
#include <CLI/CLI.hpp>

#include "protocol/FormEncoding.h"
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
  std::string mode;
  int connections = 64;
  double seconds = 5;
  std::string cardsFile;  // soak: issued card PINs, one a line
};

// What every thread counts; merged at the end.
struct Tally {
  std::vector<double> micros;  // one timed unit each
  std::int64_t requests = 0;
  std::int64_t errors = 0;
  std::map<std::string, std::int64_t> counts;
  std::map<std::string, std::int64_t> unexpected;  // "call status"
};

class Player {
 public:
  Player(const Options& o, const ServiceSettings& s, std::string token, Tally& tally)
      : mSettings(s), mClient("127.0.0.1", o.port), mToken(std::move(token)), mTally(tally) {
    mClient.set_keep_alive(true);
    // A POST's head and body go out in two writes: without this the body
    // waits for the server's delayed acknowledgement.
    mClient.set_tcp_nodelay(true);
    mClient.set_read_timeout(15, 0);
  }

  void SetToken(std::string token) { mToken = std::move(token); }

  // One call; its status, counted unexpected unless in `expected`.
  int Call(const std::string& name, const char* method, const std::string& path, const std::string& body,
           std::initializer_list<int> expected, std::string* reply = nullptr) {
    ++mTally.requests;
    const httplib::Headers auth{{"Authorization", mToken}};
    auto result = std::string(method) == "GET" ? mClient.Get(path.c_str(), auth)
                                               : mClient.Post(path.c_str(), auth, body, kForm);
    const int status = result ? result->status : 0;
    if (reply != nullptr && result) *reply = result->body;
    if (std::find(expected.begin(), expected.end(), status) == expected.end()) {
      ++mTally.errors;
      ++mTally.unexpected[name + " " + std::to_string(status)];
    } else {
      ++mTally.counts[name + " " + std::to_string(status)];
    }
    return status;
  }

  std::string StartPlay() {
    std::string body;
    if (Call("start", "POST", "/v2/play", "", {201}, &body) != 201) return "";
    const auto start = ReadReply<FromJsonOBStart>(body);
    return start ? start.record->play_session : "";
  }

  int EndPlay(const std::string& session, int score) {
    return Call(
        "end", "POST", "/v2/play/end/" + session,
        EncodeForm({{"score", std::to_string(score)}, {"hash", EndOfPlayHash(mSettings.signing, session, score)}}),
        {200});
  }

  int RedeemPair(const std::string& session) {
    std::string body;
    if (Call("nonce", "GET", "/v2/reward/redeem/nonce?session_id=" + session, "", {200}, &body) != 200) return 0;
    const auto nonce = ReadReply<FromJsonOBNonceRequest>(body);
    if (!nonce) return 0;
    return Call("redeem", "POST",
                "/v2/reward/redeem/" + session + "/" + RunnerRedeemPathDigest(mSettings.signing, session),
                EncodeForm({{"nonce", RunnerRedeemNonceDigest(mSettings.signing, nonce.record->nonce)}}), {200, 406});
  }

  int Activate(const std::string& session, const std::string& package, const std::string& timestamp) {
    return Call("activate", "POST", "/v2/reviev/activate",
                EncodeForm({{"play_session", session}, {"package", package}, {"timestamp", timestamp}}),
                {201, 406, 400});
  }

  const ServiceSettings& mSettings;
  httplib::Client mClient;
  std::string mToken;
  Tally& mTally;
};

// A player's round of every call, as the game makes them.
void SoakRound(Player& p, int player, std::mt19937& random, const std::vector<std::string>& cards, int round) {
  const auto& s = p.mSettings;
  const auto& draw = s.prizeDrawPaths;
  p.Call("review", "GET", "/v3/v1/xyz", "", {200, 202});
  p.Call("version", "GET", s.healthPath, "", {200});
  p.Call("leaderboard", "GET", "/v2/play/leaderboard", "", {200});
  std::string daily;
  p.Call("challenge", "GET", "/v2/challenge", "", {200, 404}, &daily);
  p.Call("daily board", "GET", "/v2/challenge/dailyleaderboard/1?skip=0", "", {200});
  p.Call("balance", "GET", "/v2/reviev/drawpoints", "", {200});
  const std::string session = p.StartPlay();
  if (session.empty()) return;
  p.RedeemPair(session);
  p.Call("ar redeem", "GET", "/v2/reward/redeem/" + session + "/" + ArRedeemDigest(s.signing, session), "", {200, 406});
  p.Call("coins", "POST", "/v2/reviev/coins", "play_session=" + session, {200});
  // A third of the players, now and then: the others keep their numbers
  // for the draw.
  if (player % 3 == 0 && round % 10 == 9)
    p.Call("draw revive", "POST", "/v2/reviev/drawpoints", "play_session=" + session, {201, 406});
  static const char* kPackages[] = {"29", "49", "99", "199", "449", "649"};
  const std::string timestamp = "r" + std::to_string(round) + " " + std::to_string(random());
  const std::string package = kPackages[random() % 6];
  const int first = p.Activate(session, package, timestamp);
  // A double tap now and then: answered alike, charged once.
  if (random() % 4 == 0 && p.Activate(session, package, timestamp) != first)
    ++p.mTally.unexpected["double tap differs"];
  if (round % 3 == 0) {
    // An issued card or a guess; guesses reach the limit (500 {"status":429}).
    const bool real = !cards.empty() && random() % 2 == 0;
    const std::string pin = real ? cards[random() % cards.size()]
                                 : std::to_string(100000000000 + random() % 899999999999);
    p.Call("card", "POST", "/v2/reviev/cards",
           EncodeForm({{"play_session", session}, {"pin", pin}, {"timestamp", timestamp}}), {201, 406, 500});
  }
  const int score = static_cast<int>(s.draw.minScore) + 1;
  if (const auto challenge = ReadReply<FromJsonOBDaily>(daily); challenge && !challenge.record->challenge._id.empty()) {
    p.Call("goal", "POST", "/v2/challenge/goal",
           EncodeForm({{"play_session", session},
                       {"challenge_id", challenge.record->challenge._id},
                       {"session_score", std::to_string(score)},
                       {"session_id", ChallengeGoalDigest(s.signing, session, score)}}),
           {201, 204, 409});
  }
  p.EndPlay(session, score);
  p.Call("draw user", "GET", draw.getInfo, "", {200, 404});
  p.Call("draw numbers", "GET", draw.getNumbers, "", {200, 404});
  std::string prizes;
  p.Call("draw prizes", "GET", draw.checkPrizes, "", {200, 404}, &prizes);
  for (const std::string* claim : {&draw.smallPrizeReload, &draw.smallPrizeCash, &draw.largePrizeRedeem}) {
    p.Call("claim", "GET", *claim, "", {200, 404, 409});
  }
}

int Run(const Options& o) {
  const auto loaded = LoadServiceSettings(o.config);
  if (!loaded) {
    std::cerr << loaded.error << "\n";
    return 2;
  }
  const ServiceSettings& settings = *loaded.settings;
  std::vector<std::string> tokens;
  {
    std::ifstream in(o.tokensFile);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) tokens.push_back(line);
    }
  }
  std::vector<std::string> cards;
  if (!o.cardsFile.empty()) {
    std::ifstream in(o.cardsFile);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) cards.push_back(line);
    }
  }
  if (tokens.size() < static_cast<std::size_t>(o.connections)) {
    std::cerr << "wallet-load: fewer tokens than connections\n";
    return 2;
  }
  std::atomic<std::size_t> nextPlayer{static_cast<std::size_t>(o.connections)};
  std::vector<Tally> tallies(static_cast<std::size_t>(o.connections));
  const auto started = Clock::now();
  const auto deadline = started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
  std::vector<std::thread> threads;
  for (int t = 0; t < o.connections; ++t) {
    threads.emplace_back([&, t] {
      Tally& tally = tallies[static_cast<std::size_t>(t)];
      Player player(o, settings, tokens[static_cast<std::size_t>(t)], tally);
      std::mt19937 random(static_cast<unsigned>(t) * 7919u + 1);
      const std::string session = o.mode == "redeem" || o.mode == "datapack" ? player.StartPlay() : "";
      for (int i = 0; Clock::now() < deadline; ++i) {
        const auto begin = Clock::now();
        if (o.mode == "redeem") {
          player.RedeemPair(session);
        } else if (o.mode == "datapack") {
          player.Activate(session, "29", "bench " + std::to_string(t) + " " + std::to_string(i));
        } else if (o.mode == "earn" || o.mode == "fresh") {
          player.SetToken(tokens[nextPlayer++ % tokens.size()]);
          const std::string play = player.StartPlay();
          const auto score = settings.draw.minScore - (o.mode == "fresh" ? 1 : 0);
          if (!play.empty()) player.EndPlay(play, static_cast<int>(score));
        } else {
          SoakRound(player, t, random, cards, i);
        }
        tally.micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

  Tally all;
  for (Tally& t : tallies) {
    all.micros.insert(all.micros.end(), t.micros.begin(), t.micros.end());
    all.requests += t.requests;
    all.errors += t.errors;
    for (const auto& [k, v] : t.counts) all.counts[k] += v;
    for (const auto& [k, v] : t.unexpected) all.unexpected[k] += v;
  }
  std::sort(all.micros.begin(), all.micros.end());
  const auto percentile = [&](double p) {
    return all.micros.empty()
               ? 0.0
               : all.micros[static_cast<std::size_t>(p * static_cast<double>(all.micros.size() - 1))] / 1000;
  };
  std::printf("RESULT rps=%.0f units_per_s=%.0f p50_ms=%.3f p99_ms=%.3f errors=%lld",
              static_cast<double>(all.requests) / elapsed, static_cast<double>(all.micros.size()) / elapsed,
              percentile(0.5), percentile(0.99), static_cast<long long>(all.errors));
  for (const auto& [k, v] : all.counts) std::printf("  [%s]=%lld", k.c_str(), static_cast<long long>(v));
  std::printf("\n");
  for (const auto& [k, v] : all.unexpected)
    std::fprintf(stderr, "unexpected: %s x%lld\n", k.c_str(), static_cast<long long>(v));
  return 0;
}

}  // namespace
}  // namespace brisko

int main(int argc, char** argv) {
  brisko::Options o;
  CLI::App app{"load runs of the reward, wallet and draw calls"};
  app.add_option("--config", o.config)->required()->check(CLI::ExistingFile);
  app.add_option("--port", o.port)->required()->check(CLI::Range(1, 65535));
  app.add_option("--tokens", o.tokensFile)->required()->check(CLI::ExistingFile);
  app.add_option("--mode", o.mode)->required()->check(CLI::IsMember({"redeem", "datapack", "earn", "fresh", "soak"}));
  app.add_option("--connections", o.connections)->check(CLI::Range(1, 2000));
  app.add_option("--seconds", o.seconds)->check(CLI::Range(0.1, 86400.0));
  app.add_option("--cards", o.cardsFile);
  CLI11_PARSE(app, argc, argv);
  return brisko::Run(o);
}
