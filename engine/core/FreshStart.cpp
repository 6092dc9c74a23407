/*
 * Keeps the registered resets in a function-local static, which is built on first use, even by
 * another file's static initialiser.
 */
#include "engine/core/FreshStart.h"

#include "engine/core/PerSceneState.h"
#include "engine/core/ResetList.h"

namespace brisko {
namespace {

ResetList& Resets() {
  static ResetList resets;
  return resets;
}

}  // namespace

bool ResetForFreshStart(void (*reset)()) { return Resets().Add(reset); }

void ResetToFreshStart() {
  Resets().RunAll();
  ResetPerSceneState();
}

}  // namespace brisko
