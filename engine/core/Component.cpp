/*
 * Reaches the transform and scene through the owning object, logs unset references by object path
 * and class, and hands changes of the enabled flag to the scene.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace brisko {

Transform& Component::transform() const { return mGameObject->transform(); }

Scene& Component::scene() const { return mGameObject->scene(); }

bool Component::Required(const void* reference, std::string_view field) const {
  if (reference != nullptr) return true;
  LogError("{}: {}.{} is not set", mGameObject ? mGameObject->Path() : std::string("(no object)"),
           TypeName(typeid(*this)), field);
  return false;
}

bool Component::RequiredAll(std::initializer_list<std::pair<const void*, std::string_view>> references) const {
  bool all = true;
  // Required stands left of the &&, so later fields are still checked and logged after one has
  // failed.
  for (const auto& [reference, field] : references) all = Required(reference, field) && all;
  return all;
}

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  // A component without an object yet only stores the flag.
  if (mGameObject) mGameObject->scene().Refresh(*this);
}

}  // namespace brisko
