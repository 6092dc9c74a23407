#pragma once

#include "engine/ui/CanvasGroup.h"

namespace brisko {

class GameObject;

// A panel that fades over a fifth of a second of real time (the pause panel
// fades while the game clock stands). Fading in each time it opens, it takes
// presses from the first frame: only its look follows. Going out through
// Hide, it takes none from the first frame (they reach what lies under it)
// and is hidden at the end; shown again on its way out, it stays.
class PanelFade : public CanvasGroup {
 public:
  static constexpr float kSeconds = 0.2f;

  bool fadesIn = true;
  bool fadesOut = true;
  float seconds = kSeconds;

  // Hides `panel`: through its fade where it fades out and is on show, at once otherwise.
  static void Hide(GameObject& panel);

  // Between the start of the fade out and the hiding.
  [[nodiscard]] bool going() const { return mGoing; }

  void OnEnable() override;
  void Update() override;
  void OnShownAgain() override;
  void OnDisable() override;

 private:
  void Begin();
  void ComeBack();

  bool mGoing = false;
  float mFrom = 1;  // the look the current fade started from
  float mElapsed = 0;
};

}  // namespace brisko
