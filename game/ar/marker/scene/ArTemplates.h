#pragma once

#include <vector>

namespace brisko {

class GameObject;
class Scene;

// What the marker game spawns, kept under an inactive holder so that only
// copies wake. Each is a solid body (tagged "item", "atm", "bomb" or
// "diamond") carried by an ObstacleMover along its up axis, its look
// turned back upright; the thrown bomb is a trigger that flies away from
// the character.
struct ArTemplates {
  std::vector<GameObject*> obstacles;
  GameObject* atm = nullptr;
  GameObject* bombPickup = nullptr;
  GameObject* diamond = nullptr;
  GameObject* thrownBomb = nullptr;
};

ArTemplates AddArTemplates(Scene& scene);

}  // namespace brisko
