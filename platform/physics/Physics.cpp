/*
 * Finds overlaps between the registered volumes' world boxes and reports when they begin and end.
 * Each fixed step compares the moving volumes with all others, filtered by the layer matrix, and
 * matches the overlaps against the remembered contacts: a new pair gets an enter, a pair no longer
 * found gets an exit. Raycast() tests the same boxes and changes nothing. The layer matrix is
 * static, so its settings hold for every scene.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace brisko {

// Bit b of entry a says whether layers a and b touch. All bits start set.
std::array<std::uint32_t, 32> Physics::sLayerMatrix = [] {
  std::array<std::uint32_t, 32> m{};
  m.fill(0xffffffffu);
  return m;
}();

// Both rows are changed to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of row 3 and
// bit 3 of row 5. Layers must be 0 to 31, as nothing checks them.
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
  // Only volumes in this list start a comparison, so two resting volumes never make a contact.
  if (collider.moving) mMoving.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  std::erase(mAll, &collider);
  std::erase(mMoving, &collider);
  // A volume switched off leaves its contacts without an exit call, so
  // switching it on again while still overlapping reports a new enter.
  std::erase_if(mContacts, [&](const Contact& c) { return c.a == &collider || c.b == &collider; });
}

void Physics::Report(Collider& a, Collider& b, bool enter) {
  // By index: a handler may add components or switch volumes off.
  GameObject& objectA = a.gameObject();
  GameObject& objectB = b.gameObject();
  for (size_t i = 0; i < objectA.components().size(); ++i) {
    Component& c = *objectA.components()[i];
    if (!c.isActiveAndEnabled()) continue;
    enter ? c.OnTriggerEnter(b) : c.OnTriggerExit(b);
  }
  for (size_t i = 0; i < objectB.components().size(); ++i) {
    Component& c = *objectB.components()[i];
    if (!c.isActiveAndEnabled()) continue;
    enter ? c.OnTriggerEnter(a) : c.OnTriggerExit(a);
  }
}

void Physics::AfterFixedStep() {
  // Contacts still unmarked after the search below have ended.
  for (Contact& c : mContacts) c.seen = false;
  // Handlers may change the lists; work from their sizes now and re-check.
  const size_t movingCount = mMoving.size();
  for (size_t i = 0; i < movingCount && i < mMoving.size(); ++i) {
    Collider* mover = mMoving[i];
    const Collider::Bounds& moverBounds = mover->WorldBounds();
    const int moverLayer = mover->gameObject().layer();
    for (size_t j = 0; j < mAll.size(); ++j) {
      Collider* other = mAll[j];
      if (other == mover) continue;
      // A pair of moving volumes is looked at once, from the earlier one.
      if (other->moving && other < mover) continue;
      if (!LayersTouch(moverLayer, other->gameObject().layer())) continue;
      if (!moverBounds.Overlaps(other->WorldBounds())) continue;
      auto known = std::find_if(mContacts.begin(), mContacts.end(), [&](const Contact& c) {
        return (c.a == mover && c.b == other) || (c.a == other && c.b == mover);
      });
      if (known != mContacts.end()) {
        known->seen = true;
        continue;
      }
      // Stored before the handlers run, so that a handler which removes a volume also removes this
      // contact.
      mContacts.push_back({mover, other, true});
      Report(*mover, *other, true);
    }
  }
  for (size_t i = 0; i < mContacts.size();) {
    if (mContacts[i].seen) {
      ++i;
      continue;
    }
    const Contact ended = mContacts[i];
    // Copied and erased before reporting, since handlers may change the list. The index stays put
    // because the next contact has moved into this place.
    mContacts.erase(mContacts.begin() + static_cast<std::ptrdiff_t>(i));
    Report(*ended.a, *ended.b, false);
  }
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::uint32_t layerMask) const {
  // With unit length, the t values below are world distances. The direction must not be zero.
  const Vector3 dir = glm::normalize(direction);
  std::optional<RaycastHit> best;
  for (Collider* c : mAll) {
    if (!((layerMask >> static_cast<unsigned>(c->gameObject().layer())) & 1u)) continue;
    const Collider::Bounds& b = c->WorldBounds();
    // Slab test against the volume's world box.
    float tNear = 0.0f;
    // Each axis narrows the stretch of ray inside the box. From (0, 0, -5) along +z, a box from -1
    // to 1 gives t 4 to 6, so the hit is at distance 4; a maxDistance of 3 misses. Starting inside
    // the box gives distance 0.
    float tFar = maxDistance;
    bool miss = false;
    for (int axis = 0; axis < 3 && !miss; ++axis) {
      // A ray parallel to this pair of faces would divide by almost zero; it can only hit if it
      // starts between them.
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
    // On equal distances the volume added first wins.
    if (miss || (best && best->distance <= tNear)) continue;
    best = RaycastHit{c, origin + dir * tNear, tNear};
  }
  return best;
}

}  // namespace brisko
