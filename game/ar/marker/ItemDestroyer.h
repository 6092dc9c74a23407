#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace brisko {

class Collider;

// The clean-up volume: takes away whatever of `tags` touches it, by a
// trigger contact or a collision. Behind the character it removes what
// passed it; beyond the spawn anchors, with the thrown bomb's tag, a bomb
// that met nothing.
class ItemDestroyer : public Component {
 public:
  std::vector<std::string> tags{"item", "atm", "bomb", "diamond"};

  void OnTriggerEnter(Collider& other) override { Take(other); }
  void OnCollisionEnter(Collider& other) override { Take(other); }

 private:
  void Take(Collider& other);
};

}  // namespace brisko
