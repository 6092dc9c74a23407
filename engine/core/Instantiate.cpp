// Scene::Instantiate: copies of object trees, as the AR games make their
// shots, obstacles and pickups from templates.
#include "engine/core/CloneMap.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace brisko {
namespace {

// The first component in the tree that its class does not let us copy.
const Component* FirstUncopyable(const GameObject& object) {
  // Depth first: the object's own components are checked before its children, and nullptr means
  // the whole tree can be copied.
  for (const auto& c : object.components()) {
    if (!c->copyable()) return c.get();
  }
  for (const Transform* child : object.transform().children()) {
    if (const Component* found = FirstUncopyable(child->gameObject())) return found;
  }
  return nullptr;
}

// Returns the number of objects, the root included, and adds the components to the caller's
// running total, which must therefore start at a set value.
size_t CountObjects(const GameObject& object, size_t& components) {
  components += object.components().size();
  size_t count = 1;
  for (const Transform* child : object.transform().children()) count += CountObjects(child->gameObject(), components);
  return count;
}

}  // namespace

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
  if (&original.scene() != this) {
    LogError("cannot instantiate '{}': it belongs to another scene", original.Path());
    return nullptr;
  }
  if (original.destroyed()) {
    LogError("cannot instantiate '{}': it is destroyed", original.Path());
    return nullptr;
  }
  if (parent != nullptr && parent->gameObject().destroyed()) {
    LogError("cannot instantiate '{}' under '{}': that is destroyed", original.Path(), parent->gameObject().Path());
    return nullptr;
  }
  // The whole tree is checked before anything is created, so a refusal leaves no partial copy
  // behind. It also guarantees CopyTree a non-null mCopy on each component.
  if (const Component* c = FirstUncopyable(original)) {
    LogError("cannot instantiate '{}': its {} on '{}' cannot be copied", original.Path(), TypeName(typeid(*c)),
             c->gameObject().Path());
    return nullptr;
  }
  CloneMap map;
  size_t components = 0;
  map.mObjects.reserve(CountObjects(original, components));
  map.mComponents.reserve(components);
  mAllComponents.reserve(mAllComponents.size() + components);

  // A count rather than a flag, because calls nest: the overload with a position holds it around
  // this one.
  ++mHeldLifecycle;
  GameObject* copy = CopyTree(original, parent, map);
  // Remapping waits until the whole tree is copied, since a field may point to an object or
  // component that is copied later than its own.
  for (const auto& [from, to] : map.mComponents) to->RemapReferences(map);
  --mHeldLifecycle;
  // Only the outermost holder refreshes the copies. A nested call leaves that to its caller, which
  // may still have to place the object.
  if (mHeldLifecycle == 0) {
    for (const auto& [from, to] : map.mComponents) Refresh(*to);
  }
  return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  // Held, so the copy wakes in its place.
  ++mHeldLifecycle;
  // The inner call sees a count of at least 1 and so skips its own Refresh pass.
  GameObject* copy = Instantiate(original, parent);
  if (copy != nullptr) {
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
  }
  // Released on failure too, or later copies would stay held.
  --mHeldLifecycle;
  if (copy != nullptr && mHeldLifecycle == 0) {
    // The components are gathered first, so the loop does not walk the tree while callbacks may be
    // changing it.
    std::vector<Component*> woken;
    copy->GetComponentsInChildren(woken, true);
    for (Component* c : woken) Refresh(*c);
  }
  return copy;
}

GameObject* Scene::CopyTree(const GameObject& original, Transform* parent, CloneMap& map) {
  GameObject& copy = CreateObject(original.name(), parent);
  copy.SetTag(original.tag());
  copy.SetLayer(original.layer());
  const Transform& from = original.transform();
  copy.transform().SetLocalPosition(from.localPosition());
  copy.transform().SetLocalRotation(from.localRotation());
  copy.transform().SetLocalScale(from.localScale());
  // Done before components are attached, so setting an already active copy active finds nobody to
  // send OnShownAgain to.
  copy.SetActive(original.activeSelf());
  map.mObjects.emplace_back(&original, &copy);
  for (const auto& c : original.components()) {
    std::unique_ptr<Component> made = c->mCopy(*c);
    // Taken before the move, which leaves the unique_ptr empty.
    Component& ref = *made;
    copy.Attach(std::move(made));
    map.mComponents.emplace_back(c.get(), &ref);
  }
  // Children follow their parent's components, so the map lists parents before children, and the
  // refresh passes over it keep that order.
  for (const Transform* child : from.children()) CopyTree(child->gameObject(), &copy.transform(), map);
  return &copy;
}

}  // namespace brisko
