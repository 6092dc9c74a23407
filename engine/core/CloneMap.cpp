/*
 * Finds copies by comparing addresses in the recorded pairs; a miss gives nullptr, on which Remap
 * leaves the reference alone.
 */
#include "engine/core/CloneMap.h"

namespace brisko {

GameObject* CloneMap::CopyOf(const GameObject* original) const {
  for (const auto& [from, to] : mObjects) {
    if (from == original) return to;
  }
  return nullptr;
}

Component* CloneMap::CopyOf(const Component* original) const {
  for (const auto& [from, to] : mComponents) {
    if (from == original) return to;
  }
  return nullptr;
}

}  // namespace brisko
