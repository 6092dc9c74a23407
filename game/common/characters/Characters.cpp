/*
 * Builds one character as a small tree of objects: a root carrying the animator and the pose, and
 * under it the body, the head and an empty mount for whatever is worn on the back. The pose
 * component is given the animator, the parts it moves and the model they were built from. The
 * returned struct gathers pointers to these pieces for the caller.
 */
#include "game/common/characters/Characters.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/characters/CharacterLooks.h"
#include "game/common/characters/CharacterModel.h"
#include "game/common/characters/CharacterPose.h"
#include "game/common/kit/SceneParts.h"

namespace brisko {

using namespace scene_parts;

CharacterParts AddCharacter(Scene& scene, Transform& parent, int id, const CharacterLooks& looks) {
  CharacterParts parts;
  auto model = std::make_shared<const CharacterModel>(CharacterModel::Of(id));
  GameObject& character = Child(scene, "Character_" + std::to_string(id), &parent);
  parts.root = &character;
  auto& animator = character.AddComponent<Animator>();
  animator.AddParameter("Speed", Animator::ParameterType::kFloat);
  animator.AddParameter("Turn", Animator::ParameterType::kInt);
  animator.AddParameter("Start", Animator::ParameterType::kBool);
  animator.AddParameter("End", Animator::ParameterType::kBool);
  animator.AddParameter("Rise", Animator::ParameterType::kBool);
  animator.AddParameter("X_end", Animator::ParameterType::kBool);
  for (const char* state : {"Idle", "Run", "Left", "Right", "Jump", "Roll", "Die", "Rise"}) animator.AddState(state);
  parts.animator = &animator;

  parts.body = &AddRenderer(Child(scene, "Body", &character.transform()), model->body, looks.body);
  // Placed on the head's joint, so that turning this object turns the head about that joint and
  // not about the feet.
  GameObject& head = Child(scene, "Head", &character.transform(), model->skeleton.Joint(Bone::kHead));
  parts.head = &AddRenderer(head, model->head, looks.head);
  parts.back = &Child(scene, "Back", &character.transform(), model->back).transform();

  auto& pose = character.AddComponent<CharacterPose>();
  pose.animator = &animator;
  pose.body = parts.body;
  pose.head = &head.transform();
  pose.back = parts.back;
  // Handed over last: the lines above still read the model, and the local pointer is empty from
  // here on.
  pose.model = std::move(model);
  parts.pose = &pose;
  character.SetActive(false);
  return parts;
}

}  // namespace brisko
