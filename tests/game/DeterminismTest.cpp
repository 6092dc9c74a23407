// A run replays to the step: a fixed seed with the autopilot's input plays
// the same minute on every build. The hash of its per-step trace is stored
// here, so a compiler, a processor or an option that changes a float
// anywhere in the run's rules fails this test instead of drifting unseen.
//
// A change to the game that is meant to change runs changes the hash too;
// the failure prints the new value to store.
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "HeadlessPlay.h"
#include "engine/core/Time.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

constexpr std::uint64_t kSeed = 2;
constexpr double kSeconds = 60;
// FNV-1a over the trace's bytes, of the run described above.
constexpr const char* kStoredHash = "7b23b699f6549738";

std::string Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string PlayedTrace() {
  RunnerHeadlessOptions options;
  options.autoplay = true;
  // Outside review mode, so the minute meets a cash machine too.
  options.review = false;
  options.seconds = kSeconds;
  const brisko::testing::TempFolder folder("brisko-determinism");
  options.tracePath = folder / "trace.jsonl";
  options.reportPath = folder / "report.json";
  EXPECT_EQ(PlayRunnerHeadless(kSeed, options), 0);
  return ReadAll(options.tracePath);
}

TEST(RunnerDeterminism, AMinuteOfPlayHashesToTheStoredValue) {
  const std::string trace = PlayedTrace();
  ASSERT_FALSE(trace.empty());
  const std::string hash = Fnv1a(trace);
  // CI compares this line between its builds.
  std::printf("runner trace hash: %s\n", hash.c_str());
  EXPECT_EQ(hash, kStoredHash) << "the run no longer replays as it did; if the game's rules changed on purpose, "
                                  "store the new hash in kStoredHash";
  EXPECT_NE(trace.find("\"step\":" + std::to_string(static_cast<int>(kSeconds * Time::kFixedStepsPerSecond))),
            std::string::npos)
      << "the run did not last the minute";
}

}  // namespace
}  // namespace brisko
