/*
 * Assembles one character under the given parent: an animated root with a box body and a sphere
 * head as children. The caller gets plain pointers to the root, the animator and the body's
 * renderer, and shows the character by activating the root.
 */
#include "scenes/characters/Characters.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "scenes/characters/CharacterLooks.h"
#include "scenes/kit/SceneParts.h"

namespace brisko {

using namespace scene_parts;

CharacterParts AddCharacter(Scene& scene, Transform& parent, int id, const CharacterLooks& looks) {
  CharacterParts parts;
  GameObject& character = Child(scene, "Character_" + std::to_string(id), &parent);
  parts.root = &character;
  auto& animator = character.AddComponent<Animator>();
  // The runners drive these by name, so a renamed parameter has to change there too.
  animator.AddParameter("Speed", Animator::ParameterType::kFloat);
  animator.AddParameter("Turn", Animator::ParameterType::kInt);
  animator.AddParameter("Start", Animator::ParameterType::kBool);
  animator.AddParameter("End", Animator::ParameterType::kBool);
  animator.AddParameter("Rise", Animator::ParameterType::kBool);
  for (const char* state : {"Idle", "Run", "Left", "Right", "Jump", "Roll", "Die", "Rise"}) animator.AddState(state);
  parts.animator = &animator;
  // Builds differ a little, so the characters tell apart.
  const float build = 0.22f + 0.02f * static_cast<float>(id % 3);
  // Up is -z: the 0.4 deep body runs from 0 to -0.4, with the head over its top. id % 3 here and
  // id % 2 below give ids 0 to 5 six different builds; id 4 gets a 0.24 body and a 0.12 head.
  GameObject& body = Child(scene, "Body", &character.transform(), {0, 0, -0.2f});
  parts.body = &AddRenderer(body, MakeBoxMesh({build, build, 0.4f}), looks.body);
  GameObject& head = Child(scene, "Head", &character.transform(), {0, 0, -0.5f});
  AddRenderer(head, MakeSphereMesh(0.12f + 0.01f * static_cast<float>(id % 2), 6, 10), looks.head);
  character.SetActive(false);
  return parts;
}

}  // namespace brisko
