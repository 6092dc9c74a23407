#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class GameObject;
class Label;
class LerpMover;
class MeshRenderer;
class Transform;

// Builds the runner's closed loop of path points at scene start: a Hermite
// curve through the control points (the children of PointTree), sampled
// StepLimit times per pair and thinned so that accepted points lie more than
// Debug_Gap apart. Also shows the chosen character.
class CurveDrawer : public Component {
 public:
  LerpMover* lerp = nullptr;
  Transform* PointTree = nullptr;
  int StepLimit = 10;
  float Debug_Gap = 1;
  Label* MultiplierTXT = nullptr;
  std::vector<GameObject*> CharacterAry;
  std::vector<MeshRenderer*> CharacterRendererAry;
  GameObject* TutorialObject = nullptr;
  // The start-up text effect, enabled once the loop is ready.
  Component* StartTextEffect = nullptr;

  // The loop that the control points give; used by Start and by tools that
  // check a layout without building a scene.
  [[nodiscard]] static std::vector<Vector2> BuildLoop(const std::vector<Vector2>& controlPoints, int stepLimit,
                                                      float gap);

  void StartRuninButton();

  void Awake() override;
  void Start() override;
};

}  // namespace brisko
