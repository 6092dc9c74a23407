#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/PerSceneState.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace brisko {

std::array<std::uint32_t, 32> Physics::sLayerMatrix = [] {
  std::array<std::uint32_t, 32> m{};
  m.fill(0xffffffffu);
  return m;
}();

namespace {
// Each scene sets up its own layers.
[[maybe_unused]] const bool kLayersResetWithEachScene = ResetWithEachScene(&Physics::ResetLayerMatrix);
}  // namespace

Physics::Physics(Scene& scene) : mScene(scene) {
  // Room up front, so placing volumes during play does not allocate.
  for (auto& bucket : mBuckets) bucket.reserve(64);
  mContacts.reserve(64);
  mEntered.reserve(64);
  mEnded.reserve(64);
  mAll.reserve(1024);
  mMoving.reserve(8);
  mOversized.reserve(16);
  mColliderTypes.reserve(8);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  const auto bitA = 1u << static_cast<unsigned>(a);
  const auto bitB = 1u << static_cast<unsigned>(b);
  if (ignore) {
    sLayerMatrix[static_cast<size_t>(a)] &= ~bitB;
    sLayerMatrix[static_cast<size_t>(b)] &= ~bitA;
  } else {
    sLayerMatrix[static_cast<size_t>(a)] |= bitB;
    sLayerMatrix[static_cast<size_t>(b)] |= bitA;
  }
}

bool Physics::LayersTouch(int a, int b) {
  return (sLayerMatrix[static_cast<size_t>(a)] >> static_cast<unsigned>(b)) & 1u;
}

void Physics::ResetLayerMatrix() { sLayerMatrix.fill(0xffffffffu); }

void Physics::Add(Collider& collider) {
  if (std::find(mAll.begin(), mAll.end(), &collider) != mAll.end()) return;
  mAll.push_back(&collider);
  const std::type_info* type = &typeid(collider);
  if (std::find(mColliderTypes.begin(), mColliderTypes.end(), type) == mColliderTypes.end()) {
    mColliderTypes.push_back(type);
  }
  if (collider.moving) {
    mMoving.push_back(&collider);
  } else {
    Place(collider);
    collider.transform().Watch();
  }
}

void Physics::Remove(Collider& collider) {
  if (std::find(mAll.begin(), mAll.end(), &collider) == mAll.end()) return;
  std::erase(mAll, &collider);
  if (collider.moving) {
    std::erase(mMoving, &collider);
  } else {
    Unplace(collider);
    collider.transform().Unwatch();
  }
  // A volume switched off leaves its contacts without an exit call, so
  // switching it on again while still overlapping reports a new enter.
  std::erase_if(mContacts, [&](const Contact& c) { return c.a == &collider || c.b == &collider; });
}

size_t Physics::Bucket(int x, int y, int z) {
  const auto h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                 static_cast<std::uint32_t>(z) * 83492791u;
  return h & (kBucketCount - 1);
}

namespace {
int Cell(float coordinate, float cellSize) { return static_cast<int>(std::floor(coordinate / cellSize)); }
}  // namespace

void Physics::Place(Collider& collider) {
  const Collider::Bounds& b = collider.WorldBounds();
  Collider::GridPlace place;
  place.placed = true;
  long cells = 1;
  for (int axis = 0; axis < 3; ++axis) {
    place.min[axis] = Cell(b.min[axis], kCellSize);
    place.max[axis] = Cell(b.max[axis], kCellSize);
    cells *= place.max[axis] - place.min[axis] + 1;
  }
  place.oversized = cells > kMaxCellsPerVolume;
  collider.mGridBounds = b;
  const Collider::GridPlace& old = collider.mGrid;
  if (old.placed && old.oversized == place.oversized &&
      (place.oversized || (std::equal(std::begin(old.min), std::end(old.min), std::begin(place.min)) &&
                           std::equal(std::begin(old.max), std::end(old.max), std::begin(place.max))))) {
    return;  // same cells: the new bounds are all that changed
  }
  Unplace(collider);
  collider.mGrid = place;
  if (place.oversized) {
    mOversized.push_back(&collider);
    return;
  }
  for (int x = place.min[0]; x <= place.max[0]; ++x) {
    for (int y = place.min[1]; y <= place.max[1]; ++y) {
      for (int z = place.min[2]; z <= place.max[2]; ++z) {
        auto& bucket = mBuckets[Bucket(x, y, z)];
        // Cells that share a bucket must not list a volume twice.
        if (std::find(bucket.begin(), bucket.end(), &collider) == bucket.end()) bucket.push_back(&collider);
      }
    }
  }
}

void Physics::Unplace(Collider& collider) {
  Collider::GridPlace& place = collider.mGrid;
  if (!place.placed) return;
  if (place.oversized) {
    std::erase(mOversized, &collider);
  } else {
    for (int x = place.min[0]; x <= place.max[0]; ++x) {
      for (int y = place.min[1]; y <= place.max[1]; ++y) {
        for (int z = place.min[2]; z <= place.max[2]; ++z) std::erase(mBuckets[Bucket(x, y, z)], &collider);
      }
    }
  }
  place = Collider::GridPlace{};
}

namespace {

void Tell(Component& c, Collider& other, bool enter, bool solid) {
  if (solid) {
    enter ? c.OnCollisionEnter(other) : c.OnCollisionExit(other);
  } else {
    enter ? c.OnTriggerEnter(other) : c.OnTriggerExit(other);
  }
}

bool OnBody(const Collider& collider) {
  const auto* body = collider.gameObject().GetComponent<Rigidbody>();
  return body != nullptr && body->enabled();
}

}  // namespace

void Physics::Report(const Contact& contact, bool enter) {
  // By index: a handler may add components or switch volumes off.
  GameObject& objectA = contact.a->gameObject();
  GameObject& objectB = contact.b->gameObject();
  for (size_t i = 0; i < objectA.components().size(); ++i) {
    Component& c = *objectA.components()[i];
    if (c.isActiveAndEnabled()) Tell(c, *contact.b, enter, contact.solid);
  }
  for (size_t i = 0; i < objectB.components().size(); ++i) {
    Component& c = *objectB.components()[i];
    if (c.isActiveAndEnabled()) Tell(c, *contact.a, enter, contact.solid);
  }
}

void Physics::TouchPair(Collider& mover, Collider& other, const Collider::Bounds& moverBounds) {
  if (!LayersTouch(mover.gameObject().layer(), other.gameObject().layer())) return;
  const Collider::Bounds& otherBounds = other.moving ? other.WorldBounds() : other.mGridBounds;
  if (!moverBounds.Overlaps(otherBounds)) return;
  auto known = std::find_if(mContacts.begin(), mContacts.end(), [&](const Contact& c) {
    return (c.a == &mover && c.b == &other) || (c.a == &other && c.b == &mover);
  });
  if (known != mContacts.end()) {
    known->seen = true;
    return;
  }
  const bool solid = !mover.isTrigger && !other.isTrigger;
  // Solid volumes meet only where a body is.
  if (solid && !OnBody(mover) && !OnBody(other)) return;
  mContacts.push_back({&mover, &other, true, solid});
  mEntered.push_back({&mover, &other, true, solid});
}

void Physics::Query(size_t moverIndex) {
  Collider& mover = *mMoving[moverIndex];
  const Collider::Bounds moverBounds = mover.WorldBounds();
  ++mQueryStamp;
  mover.mQueryStamp = mQueryStamp;
  // A pair of moving volumes is looked at once, from the earlier one.
  for (size_t j = moverIndex + 1; j < mMoving.size(); ++j) TouchPair(mover, *mMoving[j], moverBounds);
  const int x0 = Cell(moverBounds.min.x, kCellSize), x1 = Cell(moverBounds.max.x, kCellSize);
  const int y0 = Cell(moverBounds.min.y, kCellSize), y1 = Cell(moverBounds.max.y, kCellSize);
  const int z0 = Cell(moverBounds.min.z, kCellSize), z1 = Cell(moverBounds.max.z, kCellSize);
  auto visit = [&](Collider* other) {
    if (other->mQueryStamp == mQueryStamp) return;
    other->mQueryStamp = mQueryStamp;
    TouchPair(mover, *other, moverBounds);
  };
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      for (int z = z0; z <= z1; ++z) {
        for (Collider* other : mBuckets[Bucket(x, y, z)]) visit(other);
      }
    }
  }
  for (Collider* other : mOversized) visit(other);
}

void Physics::AfterFixedStep() {
  // Resting volumes whose transforms changed go to their new cells first.
  mScene.TakeMovedWatched([this](Transform& t) {
    for (const auto& component : t.gameObject().components()) {
      // Only an added volume is placed, and its type is among those added.
      const Component& c = *component;
      const std::type_info* type = &typeid(c);
      if (std::find(mColliderTypes.begin(), mColliderTypes.end(), type) == mColliderTypes.end()) continue;
      auto* collider = static_cast<Collider*>(component.get());
      if (!collider->moving && collider->mGrid.placed) Place(*collider);
    }
  });

  // Every contact is found before any handler runs: a handler that switches
  // a volume off takes it out of the grid, and doing that while the grid is
  // walked would skip its neighbour, which would then part and meet again.
  for (Contact& c : mContacts) c.seen = false;
  mEntered.clear();
  for (size_t i = 0; i < mMoving.size(); ++i) Query(i);
  mEnded.clear();
  std::erase_if(mContacts, [this](const Contact& c) {
    if (!c.seen) mEnded.push_back(c);
    return !c.seen;
  });

  // Handlers may switch volumes off or on, or destroy objects; a contact of
  // a volume switched off or destroyed by an earlier handler of this step
  // is not reported.
  auto live = [](const Contact& c) {
    return c.a->isActiveAndEnabled() && c.b->isActiveAndEnabled() && !c.a->gameObject().destroyed() &&
           !c.b->gameObject().destroyed();
  };
  for (const Contact& c : mEntered) {
    if (live(c)) Report(c, true);
  }
  for (const Contact& c : mEnded) {
    if (live(c)) Report(c, false);
  }
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::uint32_t layerMask) const {
  const Vector3 dir = glm::normalize(direction);
  std::optional<RaycastHit> best;
  for (Collider* c : mAll) {
    if (!((layerMask >> static_cast<unsigned>(c->gameObject().layer())) & 1u)) continue;
    const Collider::Bounds& b = c->WorldBounds();
    // Slab test against the volume's world box.
    float tNear = 0.0f;
    float tFar = maxDistance;
    bool miss = false;
    for (int axis = 0; axis < 3 && !miss; ++axis) {
      if (std::abs(dir[axis]) < 1e-8f) {
        miss = origin[axis] < b.min[axis] || origin[axis] > b.max[axis];
        continue;
      }
      float t1 = (b.min[axis] - origin[axis]) / dir[axis];
      float t2 = (b.max[axis] - origin[axis]) / dir[axis];
      if (t1 > t2) std::swap(t1, t2);
      tNear = std::max(tNear, t1);
      tFar = std::min(tFar, t2);
      miss = tNear > tFar;
    }
    if (miss || (best && best->distance <= tNear)) continue;
    best = RaycastHit{c, origin + dir * tNear, tNear};
  }
  return best;
}

}  // namespace brisko
