#include "game/common/ui_effects/PanelFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace brisko {

void PanelFade::Hide(GameObject& panel) {
  auto* fade = panel.GetComponent<PanelFade>();
  if (fade == nullptr || !fade->fadesOut || !fade->isActiveAndEnabled()) {
    panel.SetActive(false);
    return;
  }
  if (!fade->going()) fade->Begin();
}

void PanelFade::OnEnable() {
  mGoing = false;
  mElapsed = 0;
  mFrom = fadesIn && seconds > 0 ? 0 : 1;
  alpha = mFrom;
  interactable = true;
  blocksRaycasts = true;
}

// Goes out from the look it has, so a dialog closed while it comes in does not flash.
void PanelFade::Begin() {
  mGoing = true;
  mElapsed = 0;
  mFrom = alpha;
  interactable = false;
  blocksRaycasts = false;
}

// Stopped on its way out: pressable again, and back to whole from where it stood.
void PanelFade::ComeBack() {
  mGoing = false;
  mElapsed = 0;
  mFrom = fadesIn ? alpha : 1;
  alpha = mFrom;
  interactable = true;
  blocksRaycasts = true;
}

void PanelFade::Update() {
  if (!mGoing && alpha >= 1) return;
  mElapsed += Time::unscaledDeltaTime;
  const float done = seconds > 0 ? std::min(1.0f, mElapsed / seconds) : 1;
  if (mGoing) {
    if (done >= 1) {
      gameObject().SetActive(false);  // whole again in OnDisable
      return;
    }
    alpha = mFrom * (1 - done);
    return;
  }
  alpha = fadesIn ? mFrom + (1 - mFrom) * Smooth(done) : 1;
}

void PanelFade::OnShownAgain() {
  if (mGoing) ComeBack();
}

void PanelFade::OnDisable() {
  mGoing = false;
  alpha = 1;
  interactable = true;
  blocksRaycasts = true;
}

}  // namespace brisko
