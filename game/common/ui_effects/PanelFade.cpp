#include "game/common/ui_effects/PanelFade.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace brisko {

void PanelFade::OnEnable() {
  mElapsed = 0;
  alpha = seconds > 0 ? 0 : 1;
}

void PanelFade::Update() {
  if (alpha >= 1) return;
  mElapsed += Time::unscaledDeltaTime;
  alpha = seconds > 0 ? Smooth(std::min(1.0f, mElapsed / seconds)) : 1;
}

}  // namespace brisko
