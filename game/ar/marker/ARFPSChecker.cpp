/*
 * Smooths the real frame time and derives both the low-rate warning and the optional debug line
 * from it. The label's size is worked out anew each time the line is written, so it follows the
 * screen height and the canvas scale.
 */
#include "game/ar/marker/ARFPSChecker.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace brisko {

namespace {
constexpr float kSmoothing = 0.1f;
constexpr Color kDebugColour{0, 0, 0.5f, 1};
constexpr int kScreenHeightsPerLine = 50;

// The canvas above `label`, for its pixels per canvas unit.
const Canvas* CanvasOf(const Label& label) {
  for (const Transform* t = &label.transform(); t != nullptr; t = t->parent()) {
    if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}
}  // namespace

std::string ARFPSChecker::DebugLine(float smoothedSeconds) {
  const float ms = smoothedSeconds * 1000.0f;
  const float fps = smoothedSeconds > 0 ? 1.0f / smoothedSeconds : 0.0f;
  return fmt::format("{:.1f} ms ({:.0f} fps)", ms, fps);
}

void ARFPSChecker::Update() {
  // Moves a tenth of the way to the newest frame time, so one long frame barely shows: from 0.02
  // s, a 0.12 s frame gives 0.03 s.
  deltaTime += (Time::unscaledDeltaTime - deltaTime) * kSmoothing;
  const bool slow = deltaTime > 0 && 1.0f / deltaTime < fpsthresh;
  if (FPSNotification != nullptr) FPSNotification->alpha = slow ? 1.0f : 0.0f;
  if (debugLabel == nullptr) return;
  debugLabel->SetEnabled(debug);
  if (!debug) return;
  debugLabel->text = DebugLine(deltaTime);
  debugLabel->color = kDebugColour;
  const Canvas* canvas = CanvasOf(*debugLabel);
  const float pixelsPerUnit = canvas != nullptr && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  // Pixels become canvas units, rounded to nearest: 1080 / 50 = 21.6 pixels, at scale 2 is 10.8,
  // so size 11.
  debugLabel->fontSize =
      static_cast<int>(static_cast<float>(Screen::height) / kScreenHeightsPerLine / pixelsPerUnit + 0.5f);
}

}  // namespace brisko
