/*
 * Adds three things to a canvas and returns pointers to them: a loading panel, a spinner and an
 * error dialog. They are made in that order because later siblings are drawn over earlier ones, so
 * the spinner shows on the loading panel and the dialog covers both. The caller's actions are
 * moved into the two buttons, whose handlers close the dialog before running them. Deciding when
 * to show each part is left to whoever holds the returned pointers.
 */
#include "game/common/kit/ServicePanels.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/kit/LoadingScreen.h"
#include "game/common/kit/UiKit.h"
#include "game/common/ui_effects/LoadingAnimation.h"
#include "game/common/ui_effects/PanelFade.h"

namespace brisko {

namespace {

// Three quarters of a ring: its turning shows that something is under way.
std::shared_ptr<Texture> SpinnerPicture() {
  constexpr int kSize = 64;
  // With an even size the middle falls between pixels, at 31.5, so the ring is centred in the
  // picture and does not wobble as it turns.
  constexpr float kCentre = (kSize - 1) / 2.0f;
  auto picture = std::make_shared<Texture>("SpinnerPicture", kSize, kSize, kClear);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = static_cast<float>(x) - kCentre;
      const float dy = static_cast<float>(y) - kCentre;
      const float r = std::hypot(dx, dy);
      const float angle = std::atan2(dy, dx);
      // Angles from -pi to -pi/2 are the quarter left out, where dx and dy are both negative. At y
      // = 5, x = 32 gives r of about 26.5 and an angle just above -pi/2, so it is painted; x = 31
      // falls just below and stays clear.
      if (r > 22 && r < 31 && angle > -std::numbers::pi_v<float> / 2) picture->SetPixel(x, y, kWhite);
    }
  }
  picture->Apply();
  return picture;
}

}  // namespace

ServicePanelParts AddServicePanels(UiKit& kit, Transform& canvas, ServicePanelActions actions) {
  ServicePanelParts parts;
  parts.loadingPanel = &AddLoadingScreen(kit, canvas, "LoadingPanel");

  GameObject& spinner = kit.AddElement(canvas, "LoadingAnimation", {0.5f, 0.5f}, {0, 0}, {160, 160});
  auto& picture = spinner.AddComponent<Image>();
  picture.sprite = SpinnerPicture();
  picture.raycastTarget = false;
  // This pointer may be null, which leaves the scene's input alone.
  spinner.AddComponent<LoadingAnimation>().eventSystem = actions.inputWhileLoading;
  spinner.SetActive(false);
  parts.loadingAnimation = &spinner;

  // The game's dialog look, and opaque: the loading panel it may open over
  // must not show its words through it.
  GameObject& dialog = kit.AddPanel(
      canvas, {.name = "ServiceErrorDialog", .background = {0.05f, 0.07f, 0.18f, 1}, .fadesIn = true, .fadesOut = true});
  parts.errorDialog = &dialog;
  Transform& d = dialog.transform();
  parts.errorMessage = &kit.AddLabel(d, {.name = "Message", .position = {0, 180}, .size = {960, 700}, .fontSize = 40});
  // The handlers capture this pointer by value, as the local reference ends with the function.
  GameObject* panel = &dialog;
  parts.retryButton = &kit.AddButton(d, {.name = "RetryButton",
                                         .position = {-200, -250},
                                         .caption = TextKey::kRetry,
                                         .onClick = [panel, retry = std::move(actions.onRetry)] {
                                           PanelFade::Hide(*panel);
                                           // Either action may be left empty, and calling an empty
                                           // std::function throws, hence the test.
                                           if (retry) retry();
                                         }});
  parts.closeButton = &kit.AddButton(d, {.name = "CloseButton",
                                         .position = {200, -250},
                                         .caption = TextKey::kClose,
                                         .onClick = [panel, close = std::move(actions.onClose)] {
                                           PanelFade::Hide(*panel);
                                           if (close) close();
                                         }});
  return parts;
}

}  // namespace brisko
