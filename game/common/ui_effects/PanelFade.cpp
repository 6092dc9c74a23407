#include "game/common/ui_effects/PanelFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace brisko {

void PanelFade::Hide(GameObject& panel) {
  auto* fade = panel.GetComponent<PanelFade>();
  if (fade == nullptr || !fade->isActiveAndEnabled()) {
    panel.SetActive(false);
    return;
  }
  if (!fade->going()) fade->Begin();
}

// Its own group, so the fade leaves any other group on the panel as it was.
void PanelFade::Awake() { mGroup = &gameObject().AddComponent<CanvasGroup>(); }

void PanelFade::Begin() {
  mElapsed = 0;
  mGroup->interactable = false;
  mGroup->blocksRaycasts = false;
}

void PanelFade::Restore() {
  mElapsed = -1;
  mGroup->alpha = 1;
  mGroup->interactable = true;
  mGroup->blocksRaycasts = true;
}

void PanelFade::Update() {
  if (!going()) return;
  mElapsed += Time::unscaledDeltaTime;
  if (mElapsed >= kSeconds) {
    gameObject().SetActive(false);  // restored in OnDisable
    return;
  }
  mGroup->alpha = 1 - std::clamp(mElapsed / kSeconds, 0.0f, 1.0f);
}

void PanelFade::OnShownAgain() {
  if (going()) Restore();
}

void PanelFade::OnDisable() {
  if (mGroup != nullptr) Restore();
}

}  // namespace brisko
