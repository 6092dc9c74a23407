/*
 * Ties an object to its id, scene and components, and caches whether it and all its ancestors are
 * active. SetActive and a change of parent both lead to RefreshActiveInHierarchy, which tells the
 * scene and then walks down the children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace brisko {

GameObject::GameObject(Scene& scene, std::string name)
    : mScene(scene), mId(ObjectTable::Add(*this)), mName(std::move(name)), mTransform(*this) {}

GameObject::~GameObject() { ObjectTable::Remove(mId); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->mGameObject = this;
  Component& ref = *component;
  mComponents.push_back(std::move(component));
  // Registered last, when the component already knows its object and is owned by it.
  mScene.Register(ref);
}

void GameObject::SetActive(bool active) {
  if (mActiveSelf == active) {
    // By index: a callback may add components.
    if (active) {
      for (size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->OnShownAgain();
    }
    return;
  }
  mActiveSelf = active;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = mTransform.parent();
  const bool now = mActiveSelf && (!parent || parent->gameObject().mActiveInHierarchy);
  // An unchanged result ends the walk, since children depend on this object only through this
  // flag.
  if (now == mActiveInHierarchy) return;
  const bool was = mActiveInHierarchy;
  mActiveInHierarchy = now;
  // The new flag is stored first, so callbacks run from here already read it.
  mScene.ObjectActivityChanged(*this, was);
  // By index: a callback above may reparent children.
  for (size_t i = 0; i < mTransform.children().size(); ++i) {
    mTransform.children()[i]->gameObject().RefreshActiveInHierarchy();
  }
}

std::string GameObject::Path() const {
  const Transform* parent = mTransform.parent();
  return parent ? parent->gameObject().Path() + "/" + mName : mName;
}

}  // namespace brisko
