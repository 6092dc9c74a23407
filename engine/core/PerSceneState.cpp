#include "engine/core/PerSceneState.h"

#include <vector>

namespace brisko {
namespace {

// Filled during static initialisation, so constructed on first use.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

bool ResetWithEachScene(void (*reset)()) {
  Resets().push_back(reset);
  return true;
}

void ResetPerSceneState() {
  for (auto* reset : Resets()) reset();
}

}  // namespace brisko
