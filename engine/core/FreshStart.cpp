#include "engine/core/FreshStart.h"

#include <vector>

#include "engine/core/PerSceneState.h"

namespace brisko {
namespace {

// Filled during static initialisation, so constructed on first use.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

bool ResetForFreshStart(void (*reset)()) {
  Resets().push_back(reset);
  return true;
}

void ResetToFreshStart() {
  for (auto* reset : Resets()) reset();
  ResetPerSceneState();
}

}  // namespace brisko
