#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace brisko {

struct CharacterDesign;

// A character's bones. It stands on its origin facing +x, its left along
// +y and its head along -z (up is -z, as in the runner's frame).
enum class Bone : std::uint8_t {
  kPelvis,
  kChest,
  kHead,
  kUpperArmLeft,
  kForearmLeft,
  kUpperArmRight,
  kForearmRight,
  kThighLeft,
  kShinLeft,
  kThighRight,
  kShinRight,
  kCape,
  kCount
};
inline constexpr int kBoneCount = static_cast<int>(Bone::kCount);

[[nodiscard]] constexpr int Index(Bone bone) { return static_cast<int>(bone); }
// The bone a bone hangs from; the pelvis hangs from none (itself).
[[nodiscard]] Bone ParentOf(Bone bone);

// Where each bone's joint is with the character standing straight, arms
// down: the pose every part is modelled in.
struct Skeleton {
  std::array<Vector3, kBoneCount> joints{};
  float height = 0;  // of the top of the head

  [[nodiscard]] Vector3 Joint(Bone bone) const { return joints[static_cast<size_t>(Index(bone))]; }
  [[nodiscard]] static Skeleton Of(const CharacterDesign& design);
};

// How the bones are turned at one moment: each joint's turn in degrees
// about the forward axis (x, a lean to the side), the across axis (y: a
// positive turn swings a hanging limb forwards) and the up axis (z), and
// the whole body's lift and turn about a point `pivotHeight` above the feet.
struct Pose {
  std::array<Vector3, kBoneCount> joints{};
  Vector3 lift{0, 0, 0};
  Vector3 turn{0, 0, 0};
  float pivotHeight = 0;

  [[nodiscard]] Vector3& operator[](Bone bone) { return joints[static_cast<size_t>(Index(bone))]; }
  [[nodiscard]] const Vector3& operator[](Bone bone) const { return joints[static_cast<size_t>(Index(bone))]; }
};

// `a` turned towards `b` by `t` (0..1), joint by joint.
[[nodiscard]] Pose Blend(const Pose& a, const Pose& b, float t);

// Each bone's place in the character's frame for `pose`: the matrix that
// takes a point modelled on the standing skeleton to where it is now.
using BoneMatrices = std::array<glm::mat4, kBoneCount>;
void PlaceBones(const Skeleton& skeleton, const Pose& pose, BoneMatrices& out);

}  // namespace brisko
