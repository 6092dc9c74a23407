#pragma once

namespace brisko {

class Animator;
class GameObject;
class MeshRenderer;
class Scene;
class Transform;
struct CharacterLooks;

// The characters a player can run as; ScoreManager::CharacterID picks one.
// The runner, the shop's carousel and the AR marker game show the same ones.
inline constexpr int kCharacterCount = 6;

// One character, hidden until chosen: a body, a head, and an animation
// controller with the parameters and states the runners drive ("Speed",
// "Turn", "Start", "End", "Rise").
struct CharacterParts {
  GameObject* root = nullptr;
  Animator* animator = nullptr;
  MeshRenderer* body = nullptr;
};

CharacterParts AddCharacter(Scene& scene, Transform& parent, int id, const CharacterLooks& looks);

}  // namespace brisko
