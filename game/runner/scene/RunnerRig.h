#pragma once

#include <array>

#include "game/common/characters/Characters.h"
#include "game/runner/controls/TextureAnimator.h"

namespace brisko {

class Camera;
class CameraFog;
class Collider;
class CurveDrawer;
class GameObject;
class LerpMover;
class MeshRenderer;
class ParticleEmitter;
class SFX_C;
class Scene;
class Transform;
struct RunnerMaterials;

// The runner: the path follower V (which carries the LerpMover), the runner
// frame under it, and in the frame the character's volume with the six
// characters, its shadow, the camera with its fog and noise overlay, the
// magnet's volume and the hit and pick-up effects.
struct RunnerRig {
  LerpMover* lerp = nullptr;
  Transform* follower = nullptr;
  Transform* frame = nullptr;
  Transform* runner = nullptr;
  Collider* runnerVolume = nullptr;
  Transform* shadow = nullptr;
  Transform* camera = nullptr;
  CameraFog* fog = nullptr;
  GameObject* magnetRoot = nullptr;
  ParticleEmitter* hitParticle = nullptr;
  SFX_C* pickupFlash = nullptr;
  std::array<Transform*, TextureAnimator::kWingCount> wings{};
  MeshRenderer* headGlow = nullptr;
  // The character the player chose (ScoreManager::CharacterID), which the
  // effects follow; its head is the one the level themes light.
  CharacterParts chosen;
};

RunnerRig AddRunnerRig(Scene& scene, const RunnerMaterials& m);

// What the chosen character wears: the wings on its back (a reset shows
// pieces 6 to 11, as the scene starts), the glow round its head, and the
// flash shown on a pick-up.
void AddCharacterEffects(Scene& scene, RunnerRig& rig, const RunnerMaterials& m);

// The loop's control points (PointTree) and the CurveDrawer that makes the
// loop from them and shows the chosen character, standing on the track.
CurveDrawer& AddCurveDrawer(Scene& scene, GameObject& object, RunnerRig& rig, const RunnerMaterials& m);

}  // namespace brisko
