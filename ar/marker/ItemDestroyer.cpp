/*
 * Destroys a touching object whose tag exactly matches an entry in `tags`; with an empty list it
 * removes nothing.
 */
#include "ar/marker/ItemDestroyer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace brisko {

void ItemDestroyer::Take(Collider& other) {
  GameObject& object = other.gameObject();
  if (std::find(tags.begin(), tags.end(), object.tag()) == tags.end()) return;
  scene().Destroy(object);
}

}  // namespace brisko
