#pragma once

// Bounded waits for tests. A condition that never comes true fails the test
// saying what never happened, instead of spinning until CTest's timeout.
//
//   ASSERT_TRUE(StepUntil([&] { return !Falling().empty(); }, [&] { Step(); }, 3000, "a wave falling"));

#include <chrono>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

namespace brisko::testing {

// Calls step() until done() holds, at most `limit` times.
template <typename Done, typename Step>
::testing::AssertionResult StepUntil(Done&& done, Step&& step, int limit, std::string_view what) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return ::testing::AssertionSuccess();
    step();
  }
  if (done()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "never happened in " << limit << " steps: " << what;
}

// Polls done() every millisecond until it holds or `limit` has passed, for
// what another thread brings about.
template <typename Done>
::testing::AssertionResult PollUntil(Done&& done, std::chrono::milliseconds limit, std::string_view what) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return ::testing::AssertionFailure() << "never happened in " << limit.count() << " ms: " << what;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ::testing::AssertionSuccess();
}

}  // namespace brisko::testing
