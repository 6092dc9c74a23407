/*
 * Advances the motion's clocks every frame, but bends the mesh only when a draw is being prepared.
 * The bones are placed from the current pose, then the vertices, head, back and halo follow their
 * matrices.
 */
#include "game/common/characters/CharacterPose.h"

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace brisko {

void CharacterPose::Awake() {
  // If something is missing, no mesh is made and PrepareDraw does nothing.
  if (!Required(model.get(), "model") || !Required(body, "body") || !Required(animator, "animator")) return;
  mPosed = std::make_shared<Mesh>(*model->body);
  body->mesh = mPosed;
}

void CharacterPose::LateUpdate() {
  if (animator == nullptr) return;
  const bool ended = mMotion.Advance(mReader.Read(*animator), Time::deltaTime * animator->speed);
  if (ended && onMoveEnded) onMoveEnded();
}

void CharacterPose::PrepareDraw() {
  if (!mPosed || !model) return;
  PlaceBones(model->skeleton, mMotion.Current(), mBones);
  const Mesh& bind = *model->body;
  // Starts from the model's unbent mesh each time, so no error builds up over frames.
  for (size_t i = 0; i < bind.positions.size(); ++i) {
    const glm::mat4& m = mBones[model->bodyBones[i]];
    mPosed->positions[i] = Vector3(m * glm::vec4(bind.positions[i], 1));
    // Bones only turn and shift, so their rotation part serves for normals as it is.
    mPosed->normals[i] = glm::mat3(m) * bind.normals[i];
  }
  mPosed->Apply();
  const auto place = [](Transform* part, const glm::mat4& bone, Vector3 point) {
    if (part == nullptr) return;
    part->SetLocalPosition(Vector3(bone * glm::vec4(point, 1)));
    part->SetLocalRotation(glm::quat_cast(glm::mat3(bone)));
  };
  place(head, mBones[Index(Bone::kHead)], model->skeleton.Joint(Bone::kHead));
  place(back, mBones[Index(Bone::kChest)], model->back);
  if (halo != nullptr) {
    const Transform& self = transform();
    const Vector3 middle = Vector3(mBones[Index(Bone::kHead)] * glm::vec4(model->headMiddle, 1));
    // The halo is a sibling, so this object's own scale, rotation and position are applied by
    // hand.
    halo->SetLocalPosition(self.localPosition() + self.localRotation() * (self.localScale() * middle));
  }
}

void CharacterPose::RemapReferences(const CloneMap& map) {
  map.Remap(animator);
  map.Remap(body);
  map.Remap(head);
  map.Remap(back);
  map.Remap(halo);
}

}  // namespace brisko
