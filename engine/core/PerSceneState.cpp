/*
 * Gathers reset functions in one function-local list, built on first use, and runs them in
 * registration order.
 */
#include "engine/core/PerSceneState.h"

#include "engine/core/ResetList.h"

namespace brisko {
namespace {

ResetList& Resets() {
  static ResetList resets;
  return resets;
}

}  // namespace

bool ResetWithEachScene(void (*reset)()) { return Resets().Add(reset); }

void ResetPerSceneState() { Resets().RunAll(); }

}  // namespace brisko
