/*
 * Moves the hand by elapsed time, not by frame count, with Restart fixing the start time and the
 * distance for each pass.
 */
#include "game/runner/controls/WheelKeyHand.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace brisko {

void WheelKeyHand::Awake() {
  Required(startMarker, "startMarker");
  Required(endMarker, "endMarker");
}

void WheelKeyHand::Start() { Restart(); }

void WheelKeyHand::Restart() {
  startTime = static_cast<float>(Time::time);
  journeyLength = startMarker != nullptr && endMarker != nullptr
                      ? glm::length(endMarker->localPosition() - startMarker->localPosition())
                      : 0;
}

void WheelKeyHand::Update() {
  if (startMarker == nullptr || endMarker == nullptr) return;
  const float travelled = (static_cast<float>(Time::time) - startTime) * speed;
  // This also catches markers on the same spot, where the division below would be by zero.
  if (travelled >= journeyLength) {
    transform().SetLocalPosition(startMarker->localPosition());
    Restart();
    return;
  }
  // At speed 10 over 40 units, one second gives 0.25.
  const float fraction = travelled / journeyLength;
  transform().SetLocalPosition(glm::mix(startMarker->localPosition(), endMarker->localPosition(), fraction));
}

}  // namespace brisko
