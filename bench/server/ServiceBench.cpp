// Costs paid on every request of the hot calls, without the network.
#include <benchmark/benchmark.h>

#include <random>

#include "protocol/FormEncoding.h"
#include "protocol/Signatures.h"
#include "server/auth/Jwt.h"
#include "server/leaderboard/PlayerIndex.h"

namespace brisko {
namespace {

const SigningTexts kTexts{"rmrmleg2173qm11",  "hm7tn8gxb9nod", "l1peogws3vt",   "janwsr0k30q4zpzfj", "714jbo593iun0g",
                          "rhsdtjugl9aku9cz", "pzkt28u2f7y5j", "rc0yqklei9dxi", "8d9f7lx5eol"};

void BM_VerifyAccessToken(benchmark::State& state) {
  const Jwt jwt("bench-secret-of-thirty-two-characters");
  const std::string token = jwt.Sign("69948eb7131cede24edb9776", 1, 1000);
  for (auto _ : state) benchmark::DoNotOptimize(jwt.Verify(token, 2000));
}
BENCHMARK(BM_VerifyAccessToken);

void BM_CheckEndOfPlayHash(benchmark::State& state) {
  const std::string session = "83b1acbdc4f95df5e6f691c3c0102d67";
  const std::string sent = EndOfPlayHash(kTexts, session, 4210);
  for (auto _ : state) benchmark::DoNotOptimize(DigestsEqual(sent, EndOfPlayHash(kTexts, session, 4210)));
}
BENCHMARK(BM_CheckEndOfPlayHash);

void BM_ParseEndOfPlayForm(benchmark::State& state) {
  const std::string body = "score=4210&hash=" + EndOfPlayHash(kTexts, "83b1acbdc4f95df5e6f691c3c0102d67", 4210);
  for (auto _ : state) benchmark::DoNotOptimize(ParseForm(body));
}
BENCHMARK(BM_ParseEndOfPlayForm);

// N ranked players in the index, as the service holds them.
void FillIndex(PlayerIndex& index, std::int64_t players) {
  std::mt19937_64 random(7);
  for (std::int64_t i = 0; i < players; ++i) {
    const std::string id = "seed" + std::to_string(i);
    index.Apply({0,
                 {id, id, "Player " + std::to_string(i), "Colombo 07", false,
                  static_cast<std::int64_t>(random() % 100000) + 1, i, 0}});
  }
}

// The leaderboard reply: the caller's rank and the top list, among N players.
void BM_LeaderboardReply(benchmark::State& state) {
  PlayerIndex index(50);
  FillIndex(index, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(index.ReplyFor("seed12345"));
  state.counters["players"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LeaderboardReply)->Arg(10000)->Arg(100000)->Arg(1000000);

// A new best score put on the board (outside the top list, as most are).
void BM_NewBestOnTheBoard(benchmark::State& state) {
  PlayerIndex index(50);
  FillIndex(index, state.range(0));
  std::int64_t seq = 1;
  std::int64_t score = 1;
  for (auto _ : state) {
    score = score % 50000 + 1;
    index.Apply({seq++, {"seed777", "seed777", "Player 777", "Kandy", false, score, seq, 0}});
  }
  state.counters["players"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_NewBestOnTheBoard)->Arg(10000)->Arg(1000000);

}  // namespace
}  // namespace brisko

BENCHMARK_MAIN();
