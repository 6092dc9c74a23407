#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneSystem.h"

namespace brisko {

class Collider;
class Scene;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0, 0, 0};
  float distance = 0;
};

// Trigger contacts of one scene, looked for after every fixed step. Enter
// fires once when two volumes start to overlap, exit once when they part,
// both on every component of both objects. Layers (0-31) touch each other
// unless the matrix says otherwise.
class Physics : public SceneSystem {
 public:
  explicit Physics(Scene& scene) : mScene(scene) {}

  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  [[nodiscard]] static bool LayersTouch(int a, int b);
  static void ResetLayerMatrix();

  // The nearest enabled volume on a layer in `layerMask` that the ray meets.
  [[nodiscard]] std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                  std::uint32_t layerMask = 0xffffffffu) const;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void AfterFixedStep() override;
  [[nodiscard]] size_t contactCount() const { return mContacts.size(); }

 private:
  struct Contact {
    Collider* a;
    Collider* b;
    bool seen;
  };
  void Report(Collider& a, Collider& b, bool enter);

  Scene& mScene;
  std::vector<Collider*> mMoving;
  std::vector<Collider*> mAll;
  std::vector<Contact> mContacts;
  static std::array<std::uint32_t, 32> sLayerMatrix;
};

}  // namespace brisko
