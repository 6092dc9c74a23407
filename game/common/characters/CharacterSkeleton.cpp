/*
 * Scales the common build to a design and turns a pose into one matrix per bone. Each matrix takes
 * a point of the straight-standing model to its posed place, so a pose without turns or lift gives
 * identity matrices. A bone's matrix builds on its parent's, which is how a bending chest carries
 * head, arms and cape along.
 */
#include "game/common/characters/CharacterSkeleton.h"

#include <glm/gtc/matrix_transform.hpp>

#include "game/common/characters/CharacterDesigns.h"

namespace brisko {

namespace {

// One entry per bone, in the bones' order. The pelvis names itself, which marks it as the root.
constexpr std::array<Bone, kBoneCount> kParents = {
    Bone::kPelvis,        Bone::kPelvis, Bone::kChest,     Bone::kChest,  Bone::kUpperArmLeft, Bone::kChest,
    Bone::kUpperArmRight, Bone::kPelvis, Bone::kThighLeft, Bone::kPelvis, Bone::kThighRight,   Bone::kChest,
};

// The common build, as heights above the feet and distances to the side.
constexpr float kHip = 0.27f;
constexpr float kWaist = 0.31f;
constexpr float kShoulder = 0.45f;
constexpr float kNeck = 0.47f;
constexpr float kTop = 0.66f;
constexpr float kElbowDrop = 0.105f;
constexpr float kKnee = 0.14f;
constexpr float kShoulderSide = 0.1f;
constexpr float kHipSide = 0.05f;

glm::mat4 Rotation(Vector3 degrees) {
  // Across first (a swing), then forward (a lean), then up (a twist).
  const Quaternion q = AngleAxisDegrees(degrees.z, {0, 0, 1}) * AngleAxisDegrees(degrees.x, {1, 0, 0}) *
                       AngleAxisDegrees(degrees.y, {0, 1, 0});
  return glm::mat4_cast(q);
}

}  // namespace

Bone ParentOf(Bone bone) { return kParents[static_cast<size_t>(Index(bone))]; }

// Heights scale with the design's height and sideways distances with its width. At height 0.97 and
// width 1.06 the left elbow comes to y 0.106 and z -0.335, from (0.45 - 0.105) * 0.97.
Skeleton Skeleton::Of(const CharacterDesign& design) {
  const float h = design.height;
  const float w = design.width;
  Skeleton s;
  auto at = [&](Bone bone, float side, float height, float forward = 0) {
    s.joints[static_cast<size_t>(Index(bone))] = {forward, side, -height};
  };
  at(Bone::kPelvis, 0, kHip * h);
  at(Bone::kChest, 0, kWaist * h);
  at(Bone::kHead, 0, kNeck * h);
  at(Bone::kUpperArmLeft, kShoulderSide * w, kShoulder * h);
  at(Bone::kForearmLeft, kShoulderSide * w, (kShoulder - kElbowDrop) * h);
  at(Bone::kUpperArmRight, -kShoulderSide * w, kShoulder * h);
  at(Bone::kForearmRight, -kShoulderSide * w, (kShoulder - kElbowDrop) * h);
  at(Bone::kThighLeft, kHipSide * w, kHip * h);
  at(Bone::kShinLeft, kHipSide * w, kKnee * h);
  at(Bone::kThighRight, -kHipSide * w, kHip * h);
  at(Bone::kShinRight, -kHipSide * w, kKnee * h);
  at(Bone::kCape, 0, kShoulder * h, -0.068f * w);
  s.height = kTop * h;
  return s;
}

// Mixes the angles number by number, not along the shortest turn: halfway between 350 and 10
// degrees is 180. That lets a pose hold turns beyond a full circle.
Pose Blend(const Pose& a, const Pose& b, float t) {
  Pose out;
  for (size_t i = 0; i < out.joints.size(); ++i) out.joints[i] = glm::mix(a.joints[i], b.joints[i], t);
  out.lift = glm::mix(a.lift, b.lift, t);
  out.turn = glm::mix(a.turn, b.turn, t);
  out.pivotHeight = Lerp(a.pivotHeight, b.pivotHeight, t);
  return out;
}

void PlaceBones(const Skeleton& skeleton, const Pose& pose, BoneMatrices& out) {
  const Vector3 pivot(0, 0, -pose.pivotHeight);
  // Turns the whole body about the pivot, then lifts it. Without a turn the two pivot shifts
  // cancel out and only the lift remains.
  const glm::mat4 body = glm::translate(glm::mat4(1), pose.lift + pivot) * Rotation(pose.turn) *
                         glm::translate(glm::mat4(1), -pivot);
  // Parents come before their children in the bone order.
  for (int b = 0; b < kBoneCount; ++b) {
    const Bone bone = static_cast<Bone>(b);
    const Bone parent = ParentOf(bone);
    const Vector3 joint = skeleton.Joint(bone);
    // Reads a matrix written earlier in this loop; a parent placed later would lend whatever `out`
    // held before the call.
    const glm::mat4& above = bone == parent ? body : out[static_cast<size_t>(Index(parent))];
    // Turn about the joint: to the joint, turn, and back.
    out[static_cast<size_t>(b)] = above * glm::translate(glm::mat4(1), joint) * Rotation(pose[bone]) *
                                  glm::translate(glm::mat4(1), -joint);
  }
}

}  // namespace brisko
