/*
 * Both contact callbacks end in one lookup by tag, so an object whose tag is unlisted stays in the
 * scene.
 */
#include "game/ar/marker/ItemDestroyer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace brisko {

void ItemDestroyer::Take(Collider& other) {
  GameObject& object = other.gameObject();
  if (std::find(tags.begin(), tags.end(), object.tag()) == tags.end()) return;
  scene().Destroy(object);
}

}  // namespace brisko
