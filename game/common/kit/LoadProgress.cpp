/*
 * Two process-wide atomic counters let one thread count finished parts while another reads the
 * share done.
 */
#include "game/common/kit/LoadProgress.h"

#include <algorithm>
#include <atomic>

#include "engine/core/FreshStart.h"

namespace brisko {

namespace {
std::atomic<int> gExpected{0};
std::atomic<int> gDone{0};
[[maybe_unused]] const bool kLoadProgressResetForFreshStart = ResetForFreshStart([] { LoadProgress::Expect(0); });
}  // namespace

void LoadProgress::Expect(int parts) {
  // Done is cleared before the new total is stored, so an old count is never measured against it.
  gDone.store(0);
  gExpected.store(std::max(parts, 0));
}

void LoadProgress::PartDone() { gDone.fetch_add(1); }

float LoadProgress::Fraction() {
  const int expected = gExpected.load();
  if (expected <= 0) return 1;
  return std::min(1.0f, static_cast<float>(gDone.load()) / static_cast<float>(expected));
}

}  // namespace brisko
