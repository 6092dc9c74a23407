/*
 * Builds a top-most canvas with one stretched, backdrop-coloured image and leaves the fading to
 * the ScreenFade on it.
 */
#include "game/common/kit/ArrivalFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/common/kit/LoadingScreen.h"
#include "game/common/ui_effects/ScreenFade.h"

namespace brisko {

namespace {
// Over every canvas a scene has.
constexpr int kOverEverything = 1000;
}  // namespace

void AddArrivalFade(Scene& scene) {
  GameObject& root = scene.CreateObject("ArrivalFade");
  // Another canvas must stay below this order, or it would show through the fade from its first
  // frame.
  root.AddComponent<Canvas>().sortingOrder = kOverEverything;
  GameObject& veil = scene.CreateObject("Veil", &root.transform());
  veil.AddComponent<RectLayout>().Stretch();
  auto& picture = veil.AddComponent<Image>();
  picture.color = kGameBackdrop;
  // Lets presses through to the canvases underneath while the veil is still visible.
  picture.raycastTarget = false;
  veil.AddComponent<ScreenFade>();
}

}  // namespace brisko
