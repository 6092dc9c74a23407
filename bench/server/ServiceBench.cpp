// Costs paid on every request of the hot calls, without the network.
#include <benchmark/benchmark.h>

#include <random>

#include "protocol/FormEncoding.h"
#include "protocol/Signatures.h"
#include "server/auth/Jwt.h"
#include "server/leaderboard/LeaderboardCache.h"

namespace brisko {
namespace {

const SigningTexts kTexts{"rmrmleg2173qm11", "hm7tn8gxb9nod", "l1peogws3vt", "janwsr0k30q4zpzfj", "714jbo593iun0g",
                          "rhsdtjugl9aku9cz", "pzkt28u2f7y5j", "rc0yqklei9dxi", "8d9f7lx5eol"};

void BM_VerifyAccessToken(benchmark::State& state) {
  const Jwt jwt("bench-secret-of-thirty-two-characters");
  const std::string token = jwt.Sign("69948eb7131cede24edb9776", 1000, 4000000000);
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

// The rank lookup of the leaderboard reply, over N ranked players.
void BM_RankAmongPlayers(benchmark::State& state) {
  std::vector<RankKey> ranks(static_cast<std::size_t>(state.range(0)));
  std::mt19937_64 random(7);
  for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i] = {static_cast<std::int64_t>(random() % 100000), static_cast<std::int64_t>(i)};
  std::sort(ranks.begin(), ranks.end());
  const RankKey mine{50000, 12345};
  for (auto _ : state) benchmark::DoNotOptimize(std::lower_bound(ranks.begin(), ranks.end(), mine) - ranks.begin());
  state.counters["players"] = static_cast<double>(ranks.size());
}
BENCHMARK(BM_RankAmongPlayers)->Arg(10000)->Arg(100000)->Arg(1000000);

}  // namespace
}  // namespace brisko

BENCHMARK_MAIN();
