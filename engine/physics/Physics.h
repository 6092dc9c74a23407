#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/Collider.h"

namespace brisko {

class Scene;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0, 0, 0};
  float distance = 0;
};

// Contacts of one scene, looked for after every fixed step. Enter fires
// once when two volumes start to overlap, exit once when they part, both on
// every component of both objects: trigger contacts when either volume is a
// trigger, collision contacts when both are solid and one is on a body
// (Rigidbody). Layers (0-31) touch each other unless the matrix says
// otherwise.
//
// Volumes not marked as moving sit in a hashed grid of cells and are placed
// again only when their transform reports a change (Transform::Watch), so a
// step costs the moving volumes' neighbourhoods, not the whole scene.
class Physics : public SceneSystem {
 public:
  explicit Physics(Scene& scene);

  // The layer matrix belongs to the scene on show: every scene load resets
  // it to all layers touching, before the new scene is built.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  [[nodiscard]] static bool LayersTouch(int a, int b);
  static void ResetLayerMatrix();

  // The nearest enabled volume on a layer in `layerMask` that the ray meets.
  [[nodiscard]] std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                  std::uint32_t layerMask = 0xffffffffu) const;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Puts a resting volume where its current bounds are.
  void Place(Collider& collider);
  void AfterFixedStep() override;
  [[nodiscard]] size_t contactCount() const { return mContacts.size(); }

 private:
  struct Contact {
    Collider* a;
    Collider* b;
    bool seen;
    bool solid;  // a collision, not a trigger contact
  };
  void Report(const Contact& contact, bool enter);
  void Unplace(Collider& collider);
  void Query(size_t moverIndex);
  void TouchPair(Collider& mover, Collider& other, const Collider::Bounds& moverBounds);
  [[nodiscard]] static size_t Bucket(int x, int y, int z);

  static constexpr float kCellSize = 8.0f;
  static constexpr size_t kBucketCount = 4096;  // a power of two
  static constexpr int kMaxCellsPerVolume = 64;

  Scene& mScene;
  std::vector<std::vector<Collider*>> mBuckets{kBucketCount};
  std::vector<Collider*> mOversized;  // too big for the grid: seen by every query
  // The kinds of volume ever added: a moved object's components are told
  // apart by their type alone, with no dynamic_cast each step.
  std::vector<const std::type_info*> mColliderTypes;
  std::uint32_t mQueryStamp = 0;
  std::vector<Collider*> mMoving;
  std::vector<Collider*> mAll;
  std::vector<Contact> mContacts;
  // This step's new and ended contacts, reported once every mover is looked at.
  std::vector<Contact> mEntered;
  std::vector<Contact> mEnded;
  static std::array<std::uint32_t, 32> sLayerMatrix;
};

}  // namespace brisko
