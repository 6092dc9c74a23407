/*
 * Takes components from creation to destruction, tracking with flags which callbacks each has
 * already had. Register puts a component in every phase list, and Refresh delivers Awake and
 * OnEnable and queues Start. FixedStep and Update run the queued Starts, then visit the components
 * able to run; LateUpdate only visits. Destroy just marks and queues; EndOfFrame tears down,
 * prunes the lists and frees the objects, in that order. Callbacks may add components, so the
 * phase passes go by index.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace brisko {

Scene::Scene(int buildIndex, std::string name) : mBuildIndex(buildIndex), mName(std::move(name)) {
  mMovedWatched.reserve(1024);
  mFoundSystems.reserve(16);
}

Scene::~Scene() {
  // Every component hears OnDisable and OnDestroy; systems (and with them
  // any task still waiting) go before the objects they might refer to.
  for (Component* c : mAllComponents) {
    if (c->mEnableDelivered) {
      c->mEnableDelivered = false;
      c->OnDisable();
    }
  }
  for (Component* c : mAllComponents) {
    if (c->mAwoken && !c->mDestroyed) c->OnDestroy();
    c->mDestroyed = true;
  }
  // Has to come before mObjects is cleared, because it asks the holder for its scene. A slot since
  // claimed by another scene keeps that claim.
  for (InstanceSlot* slot : mClaimedSlots) {
    if (slot->holder != nullptr && &slot->holder->scene() == this) slot->holder = nullptr;
  }
  mFoundSystems.clear();
  mSystems.clear();
  mObjects.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  mObjects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *mObjects.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

void Scene::Register(Component& component) {
  // Claimed before Refresh, which calls Awake at once on an active object in a loaded scene, so
  // Instance() already works there.
  if (component.mInstanceSlot != nullptr) ClaimInstance(component);
  mAllComponents.push_back(&component);
  mFixedUpdateList.all.push_back(&component);
  mUpdateList.all.push_back(&component);
  mLateUpdateList.all.push_back(&component);
  RunnableGained();
  Refresh(component);
}

void Scene::ClaimInstance(Component& c) {
  InstanceSlot& slot = *c.mInstanceSlot;
  // A holder in another scene (tests build scenes side by side) gives way.
  if (slot.holder != nullptr && !slot.holder->mDestroyed && &slot.holder->scene() == this) {
    LogError("a second {} on '{}': '{}' has the scene's one; Instance() stays with that", TypeName(typeid(c)),
             c.gameObject().Path(), slot.holder->gameObject().Path());
    return;
  }
  slot.holder = &c;
  if (std::find(mClaimedSlots.begin(), mClaimedSlots.end(), &slot) == mClaimedSlots.end())
    mClaimedSlots.push_back(&slot);
}

// Brings the delivered callbacks in line with the component's present state, and does nothing when
// they already match. Each flag is set before its callback, so a nested Refresh cannot deliver the
// same one twice.
void Scene::Refresh(Component& c) {
  if (mLoading || mHeldLifecycle > 0 || c.mDestroyed) return;
  GameObject& object = c.gameObject();
  if (object.activeInHierarchy() && !c.mAwoken) {
    c.mAwoken = true;
    c.Awake();
  }
  // Worked out after Awake, which may switch the component or its object off; OnEnable is then not
  // sent.
  const bool wanted = object.activeInHierarchy() && c.mEnabled && c.mAwoken && !c.mDestroyed;
  if (wanted && !c.mEnableDelivered) {
    c.mEnableDelivered = true;
    RunnableGained();
    c.OnEnable();
    // The pending flag keeps a component that is enabled, disabled and enabled again before its
    // Start from being queued twice.
    if (!c.mStarted && !c.mStartPending) {
      c.mStartPending = true;
      mPendingStart.push_back(&c);
    }
  } else if (!wanted && c.mEnableDelivered) {
    c.mEnableDelivered = false;
    c.OnDisable();
  }
}

void Scene::ObjectActivityChanged(GameObject& object, bool wasActive) {
  // By index: a callback may add components.
  for (size_t i = 0; i < object.mComponents.size(); ++i) {
    Component& c = *object.mComponents[i];
    Refresh(c);
    // Asked again for each component, since a callback may have made the object active again.
    // Systems hear of disabled components too.
    if (wasActive && !object.activeInHierarchy()) {
      for (const auto& system : mSystems) system->OnComponentStopped(c);
    }
  }
}

void Scene::FinishLoad() {
  // Cleared first, or every Refresh below would return at once.
  mLoading = false;
  for (size_t i = 0; i < mAllComponents.size(); ++i) Refresh(*mAllComponents[i]);
}

void Scene::RunStarts() {
  for (size_t i = 0; i < mPendingStart.size(); ++i) {
    Component& c = *mPendingStart[i];
    // Cleared even when Start is not called: a component disabled while waiting leaves the queue,
    // and its next OnEnable queues it again.
    c.mStartPending = false;
    if (c.mEnableDelivered && !c.mStarted && !c.mDestroyed) {
      c.mStarted = true;
      RunnableGained();
      c.Start();
    }
  }
  mPendingStart.clear();
}

template <class Fn>
void Scene::RunList(PhaseList& list, bool Component::*skip, Fn&& call) {
  // Added during the pass: runs from the next one.
  const size_t count = list.all.size();
  auto runs = [skip](const Component& c) { return !(c.*skip) && c.mStarted && c.mEnableDelivered; };
  auto runOne = [&](Component& c) {
    if (!runs(c)) return;
    call(c);
    // A skip flag raised by the call takes the component out of this phase's list at the end of
    // the frame.
    if (c.*skip) mListsDirty = true;
  };
  if (list.gainsSeen != mRunnableGains) {
    list.runnable.clear();
    // Room for the whole list, so a step that wakes more than ever allocates nothing.
    list.runnable.reserve(list.all.capacity());
    for (size_t i = 0; i < count; ++i) {
      if (runs(*list.all[i])) list.runnable.push_back(static_cast<std::uint32_t>(i));
    }
    list.gainsSeen = mRunnableGains;
  }
  // Until a component becomes able to run, none outside `runnable` can. One
  // that does mid-pass (enabled by another) may come later in the list and
  // run in this same pass: the rest of the list is then gone over whole.
  for (size_t k = 0; k < list.runnable.size(); ++k) {
    const size_t i = list.runnable[k];
    runOne(*list.all[i]);
    if (list.gainsSeen != mRunnableGains) {
      // Say the list is A, B, C, D with A and D runnable, and A enables C, which has started
      // before. The pass goes on over B, C and D: B is skipped, C and D run. Had D enabled A, A
      // would wait for the next pass. gainsSeen stays old, so that pass rebuilds the indices.
      for (size_t j = i + 1; j < count; ++j) runOne(*list.all[j]);
      return;
    }
  }
}

void Scene::FixedStep() {
  RunStarts();
  RunList(mFixedUpdateList, &Component::mSkipFixedUpdate, [](Component& c) { c.FixedUpdate(); });
  for (size_t i = 0; i < mSystems.size(); ++i) mSystems[i]->AfterFixedStep();
}

void Scene::Update() {
  RunStarts();
  RunList(mUpdateList, &Component::mSkipUpdate, [](Component& c) { c.Update(); });
  for (size_t i = 0; i < mSystems.size(); ++i) mSystems[i]->AfterUpdate();
}

// There is no RunStarts here: a component created during Update gets no LateUpdate until a later
// step or frame has started it.
void Scene::LateUpdate() {
  RunList(mLateUpdateList, &Component::mSkipLateUpdate, [](Component& c) { c.LateUpdate(); });
}

void Scene::SendApplicationPause(bool paused) {
  for (size_t i = 0; i < mAllComponents.size(); ++i) {
    Component& c = *mAllComponents[i];
    if (c.mEnableDelivered) c.OnApplicationPause(paused);
  }
}

// Only the top object is queued, since TearDown reaches its children. The marks are on objects,
// not components, so their components can still run until the frame ends.
void Scene::Destroy(GameObject& object) {
  if (object.mDestroyed) return;
  MarkDestroyed(object);
  mPendingDestroy.push_back(&object);
}

void Scene::MarkDestroyed(GameObject& object) {
  object.mDestroyed = true;
  for (Transform* child : object.transform().children()) MarkDestroyed(child->gameObject());
}

void Scene::TearDown(GameObject& object) {
  // A child destroyed on its own before its parent is torn down once.
  if (object.mTornDown) return;
  object.mTornDown = true;
  // Every component of the object hears OnDisable before the first OnDestroy; children follow
  // their parent.
  for (const auto& component : object.mComponents) {
    Component& c = *component;
    if (c.mEnableDelivered) {
      c.mEnableDelivered = false;
      c.OnDisable();
    }
  }
  for (const auto& component : object.mComponents) {
    Component& c = *component;
    if (c.mAwoken) c.OnDestroy();
    c.mDestroyed = true;
    // Only the holder frees the slot, so a refused second instance leaves the first one's claim
    // alone.
    if (c.mInstanceSlot != nullptr && c.mInstanceSlot->holder == &c) c.mInstanceSlot->holder = nullptr;
    for (const auto& system : mSystems) system->OnComponentDestroyed(c);
  }
  object.mDestroyed = true;
  for (size_t i = 0; i < object.transform().children().size(); ++i) {
    TearDown(object.transform().children()[i]->gameObject());
  }
}

void Scene::EndOfFrame() {
  if (!mPendingDestroy.empty()) {
    // OnDestroy may destroy more objects; those go in this same pass.
    for (size_t i = 0; i < mPendingDestroy.size(); ++i) {
      GameObject& object = *mPendingDestroy[i];
      TearDown(object);
      // A parent that survives would otherwise keep a pointer to a freed child.
      object.transform().DetachFromParent();
    }
    mPendingDestroy.clear();
    mListsDirty = true;
    // Comes before the objects are freed, because the lists hold raw pointers and read mDestroyed
    // through them.
    CompactLists();
    std::erase_if(mObjects, [](const std::unique_ptr<GameObject>& o) { return o->mDestroyed; });
  } else if (mListsDirty) {
    CompactLists();
  }
}

void Scene::CompactLists() {
  auto gone = [](bool Component::*skip) { return [skip](const Component* c) { return c->mDestroyed || c->*skip; }; };
  std::erase_if(mFixedUpdateList.all, gone(&Component::mSkipFixedUpdate));
  std::erase_if(mUpdateList.all, gone(&Component::mSkipUpdate));
  std::erase_if(mLateUpdateList.all, gone(&Component::mSkipLateUpdate));
  RunnableGained();  // the runnable lists' indices point into the old lists
  std::erase_if(mAllComponents, [](const Component* c) { return c->mDestroyed; });
  std::erase_if(mPendingStart, [](const Component* c) { return c->mDestroyed; });
  mListsDirty = false;
}

void Scene::ForgetMoved(Transform& transform) {
  transform.mQueued = false;
  std::erase(mMovedWatched, &transform);
}

// For "Canvas/Panel/Button" the root is matched on "Canvas" and Transform::Find gets
// "Panel/Button". Roots may share a name: when the rest is not found under one, the search goes on
// to the next.
GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& object : mObjects) {
    if (object->transform().parent() || object->mDestroyed || object->name() != rootName) continue;
    if (slash == std::string_view::npos) return object.get();
    if (Transform* found = object->transform().Find(path.substr(slash + 1))) return &found->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : mObjects) {
    if (!object->transform().parent() && !object->mDestroyed) roots.push_back(object.get());
  }
  return roots;
}

}  // namespace brisko
