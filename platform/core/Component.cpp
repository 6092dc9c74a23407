/*
 * Reaches the transform and scene through the owning object, and tells the scene when the enabled
 * flag really changes.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace brisko {

Transform& Component::transform() const { return mGameObject->transform(); }

Scene& Component::scene() const { return mGameObject->scene(); }

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  // Without an owner there is no scene to tell, so only the flag is kept.
  if (mGameObject) mGameObject->scene().Refresh(*this);
}

}  // namespace brisko
