#pragma once

#include "engine/core/Component.h"

namespace brisko {

class InitLoader;
class RectLayout;

// The start-up screen's loading bar. It follows what stands between the
// launch and the menu: the hand-over's steps, the review check's answer and
// the game's background work (LoadProgress), a third each; it never goes back.
class StartUpProgress : public Component {
 public:
  InitLoader* loader = nullptr;
  RectLayout* fill = nullptr;  // anchored at the bar's left edge
  float width = 0;             // of the whole bar

  void Update() override;

  [[nodiscard]] float shown() const { return mShown; }

 private:
  float mShown = 0;
};

}  // namespace brisko
