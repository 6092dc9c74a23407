#pragma once

#include <functional>
#include <memory>

#include "engine/render/DrawPreparer.h"
#include "game/common/characters/CharacterModel.h"
#include "game/common/characters/CharacterMotion.h"

namespace brisko {

class Animator;
class Mesh;
class MeshRenderer;
class Transform;

// Moves a character as its animation controller says: every frame it
// follows the controller's parameters (CharacterMotion); for a frame that is
// drawn it bends the body mesh to the pose (each vertex with its bone) and
// puts the head and the back's carrying point where their bones are. It
// bends a mesh of its own, made when it wakes, so copies of a character
// move apart.
class CharacterPose : public DrawPreparer {
 public:
  Animator* animator = nullptr;
  MeshRenderer* body = nullptr;  // draws the body; given this pose's mesh
  Transform* head = nullptr;     // the head's object, a child of this one's
  Transform* back = nullptr;     // where the back's carrying point is
  // Beside the character (a child of its parent): kept at the head's middle,
  // such as a glow that would cost more each step deeper in the tree.
  Transform* halo = nullptr;
  std::shared_ptr<const CharacterModel> model;
  // Called when a move (a jump, a roll, a lane change) comes to its end.
  std::function<void()> onMoveEnded;

  void Awake() override;
  void LateUpdate() override;
  void PrepareDraw() override;
  void RemapReferences(const CloneMap& map) override;

  [[nodiscard]] const CharacterMotion& motion() const { return mMotion; }
  [[nodiscard]] const std::shared_ptr<Mesh>& posedBody() const { return mPosed; }

 private:
  CharacterMotion mMotion;
  CharacterMotion::Reader mReader;
  std::shared_ptr<Mesh> mPosed;
  BoneMatrices mBones{};
};

}  // namespace brisko
