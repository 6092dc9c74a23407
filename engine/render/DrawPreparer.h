#pragma once

#include "engine/core/Component.h"

namespace brisko {

// A component with work that only a drawn frame needs, such as posing a
// skinned mesh. The render step calls PrepareDraw on every enabled one
// before any camera draws; headless runs and the undrawn frames of a
// screenshot run never call it, so they pay nothing for it. What a frame
// shows must then follow from state kept up to date every frame, never from
// the frames drawn before it.
class DrawPreparer : public Component {
 public:
  virtual void PrepareDraw() = 0;

  // A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  DrawPreparer() = default;
  DrawPreparer(const DrawPreparer& other) = default;
};

}  // namespace brisko
