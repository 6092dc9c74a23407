#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class Label;

// Holds a text invisible for the first half second of real time after its
// object is first active, then makes it opaque black and switches itself off.
class TextEffect : public Component {
 public:
  static constexpr float kHoldSeconds = 0.5f;

  Label* text = nullptr;  // default: the object's own

  void Awake() override;
  void Update() override;

 private:
  Color mStartColor{0, 0, 0, 0};
  float mTimeLimit = 0;
  float mSmoothStep = 0;
};

}  // namespace brisko
