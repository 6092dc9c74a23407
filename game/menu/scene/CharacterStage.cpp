#include "game/menu/scene/CharacterStage.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/common/characters/CharacterLooks.h"
#include "game/common/characters/Characters.h"
#include "game/common/kit/SceneParts.h"
#include "game/menu/scene/MenuLooks.h"

namespace brisko {

using namespace scene_parts;

namespace {

// UIManager puts the model on show at z -514.67 (0.1 below the middle);
// the camera looks along +z at it from in front, a little above its middle.
constexpr Vector3 kCameraPlace{0, 0.1f, -514.67f - 2.4f};
constexpr Vector3 kOutOfView{1000, 1000, 1000};
// The characters stand with their heads along their -z facing +x; here up
// is +y and the viewer is at -z.
constexpr Vector3 kUpright{90, 60, 0};

}  // namespace

std::vector<GameObject*> AddCharacterStage(Scene& scene) {
  GameObject& camera = scene.CreateObject("MenuCamera");
  camera.transform().SetPosition(kCameraPlace);
  auto& lens = camera.AddComponent<Camera>();
  lens.clearFlags = Camera::Clear::kSolidColor;
  lens.backgroundColor = kMenuBackdrop;
  lens.nearClipPlane = 0.1f;
  lens.farClipPlane = 20;
  lens.fieldOfView = 40;

  GameObject& stage = scene.CreateObject("CharacterStage");
  const CharacterLooks looks = CharacterLooks::Make();
  std::vector<GameObject*> models;
  for (int id = 0; id < kCharacterCount; ++id) {
    GameObject& model = Child(scene, "Model_" + std::to_string(id), &stage.transform(), kOutOfView);
    GameObject& turn = Child(scene, "Upright", &model.transform());
    turn.transform().SetLocalEulerAngles(kUpright);
    const CharacterParts character = AddCharacter(scene, turn.transform(), id, looks);
    character.root->SetActive(true);
    model.SetActive(false);
    models.push_back(&model);
  }
  return models;
}

}  // namespace brisko
