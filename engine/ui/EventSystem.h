#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Interface input is delivered in a scene only while an enabled EventSystem
// is active in it; switching its object off blocks every press (the loading
// spinner does that).
class EventSystem : public Component {
 public:
  // Pixels a pointer moves before a press becomes a drag.
  float pixelDragThreshold = 10;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brisko
