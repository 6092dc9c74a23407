/*
 * Hands out slots with generations and takes them back. sFree holds the indices of empty slots,
 * and the last one freed is reused first.
 */
#include "engine/core/ObjectTable.h"

#include "engine/core/FreshStart.h"

namespace brisko {
namespace {
[[maybe_unused]] const bool kTableResetForFreshStart = ResetForFreshStart(&ObjectTable::ResetWhenEmpty);
}  // namespace

ObjectId ObjectTable::Add(GameObject& object) {
  if (!sFree.empty()) {
    const std::uint32_t index = sFree.back();
    sFree.pop_back();
    sSlots[index].object = &object;
    // Remove already raised the generation, so ids of the slot's former object do not match.
    return {index, sSlots[index].generation};
  }
  if (sSlots.capacity() == 0) {
    sSlots.reserve(4096);
    sFree.reserve(4096);
  }
  sSlots.push_back({&object, 1});
  return {static_cast<std::uint32_t>(sSlots.size() - 1), 1};
}

void ObjectTable::ResetWhenEmpty() {
  // As many free indices as slots means that no object is live.
  if (sFree.size() != sSlots.size()) return;
  sSlots.clear();
  sFree.clear();
}

void ObjectTable::Remove(ObjectId id) {
  // A default id, or one already removed, is ignored, so no slot is put on the free list twice.
  if (id.index >= sSlots.size() || sSlots[id.index].generation != id.generation) return;
  Slot& slot = sSlots[id.index];
  slot.object = nullptr;
  // Skips 0 when the counter wraps, so a default id stays empty.
  if (++slot.generation == 0) slot.generation = 1;
  sFree.push_back(id.index);
}

}  // namespace brisko
