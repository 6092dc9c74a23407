#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace brisko {

class Image;
class Label;
class Transform;
class UiKit;

// The share sheet's word on screen: after each share it shows for five
// seconds (real time, so also while paused) where the picture was kept, or
// why it could not be shared. A sheet that reports neither shows nothing.
class ShareNotice : public Component {
 public:
  static constexpr float kShownSeconds = 5;

  Label* text = nullptr;
  Image* background = nullptr;

  void Awake() override;
  void Update() override;

  [[nodiscard]] bool shown() const { return mShownFor < kShownSeconds; }

 private:
  void Show(bool shown);

  std::uint64_t mSharesSeen = 0;
  float mShownFor = kShownSeconds;
};

// A notice strip near the bottom of the screen, over everything added before it.
ShareNotice& AddShareNotice(UiKit& kit, Transform& canvas);

}  // namespace brisko
