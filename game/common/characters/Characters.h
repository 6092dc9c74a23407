#pragma once

namespace brisko {

class Animator;
class CharacterPose;
class GameObject;
class MeshRenderer;
class Scene;
class Transform;
struct CharacterLooks;

// The characters a player can run as; ScoreManager::CharacterID picks one.
// The runner, the shop's carousel and the AR marker game show the same ones.
inline constexpr int kCharacterCount = 6;

// One character, hidden until chosen. It stands on its object's origin,
// facing +x with its head along -z, about 0.66 tall: a body with its head,
// arms and legs, moved by an animation controller with the parameters the
// runners drive ("Speed", "Turn", "Start", "End", "Rise"; "X_end" in the AR
// game), through its CharacterPose.
struct CharacterParts {
  GameObject* root = nullptr;
  Animator* animator = nullptr;
  MeshRenderer* body = nullptr;  // everything but the head: shown shielded, hidden while it revives
  MeshRenderer* head = nullptr;
  Transform* back = nullptr;  // moves with the upper back, for what is worn there
  CharacterPose* pose = nullptr;
};

CharacterParts AddCharacter(Scene& scene, Transform& parent, int id, const CharacterLooks& looks);

}  // namespace brisko
