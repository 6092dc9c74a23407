#pragma once

#include "engine/core/Component.h"

namespace brisko {

class CanvasGroup;
class GameObject;

// Lets a panel go over a fifth of a second instead of snapping away. From
// the moment it starts going it takes no presses (they reach what lies
// under it) and it fades, on the real clock (a paused game's clock stands
// still); it is hidden at the end. Shown again on its way out, it stays.
class PanelFade : public Component {
 public:
  static constexpr float kSeconds = 0.2f;

  // Hides `panel`: through its fade where it has one and is on show, at once otherwise.
  static void Hide(GameObject& panel);

  // Between the start of the fade and the hiding.
  [[nodiscard]] bool going() const { return mElapsed >= 0; }

  void Awake() override;
  void Update() override;
  void OnShownAgain() override;
  void OnDisable() override;

 private:
  void Begin();
  void Restore();

  CanvasGroup* mGroup = nullptr;
  float mElapsed = -1;
};

}  // namespace brisko
