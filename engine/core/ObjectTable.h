#pragma once

#include <cstdint>
#include <vector>

namespace brisko {

class GameObject;

// Which object a handle means: a slot in the object table and the slot's
// generation when the object was made. Generation 0 is never issued, so a
// default id means no object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Every live GameObject of the process, by id. A slot freed by a destroyed
// object gets a new generation before it is reused, so an old id finds
// nothing instead of the next object. Freed slots are reused first, so a
// scene that creates and destroys objects at a steady rate does not grow it.
class ObjectTable {
 public:
  static ObjectId Add(GameObject& object);
  static void Remove(ObjectId id);
  // Back to an empty table, ids from the first slot again; only once no
  // object is live, since a live object's id must keep finding it.
  static void ResetWhenEmpty();
  [[nodiscard]] static GameObject* Find(ObjectId id) {
    if (id.index >= sSlots.size()) return nullptr;
    const Slot& slot = sSlots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    GameObject* object;
    std::uint32_t generation;
  };
  static inline std::vector<Slot> sSlots;
  static inline std::vector<std::uint32_t> sFree;
};

}  // namespace brisko
