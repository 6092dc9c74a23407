/*
 * Assembles the start-up screen around InitLoader, which drives it from then on. The settings are
 * copied into the analytics component and the loader first; then come the backdrop with its
 * progress bar and the two message panels. The loader shows and hides those panels through its
 * pointers, and the bar reads its progress straight from the loader.
 */
#include "game/startup/scene/StartUpScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "game/common/analytics/AnalyticsTool.h"
#include "game/common/analytics/SocialManager.h"
#include "game/common/kit/UiKit.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/texts/FontSet.h"
#include "game/startup/InitLoader.h"
#include "game/startup/scene/StartUpProgress.h"

namespace brisko {

namespace {

constexpr Vector2 kBarSize{600, 24};

// A thin track low on the screen, filled from the left as the start-up goes.
void AddProgressBar(UiKit& kit, Transform& parent, InitLoader& loader) {
  GameObject& track = kit.AddElement(parent, "LoadingBar", {0.5f, 0.2f}, {0, 0}, kBarSize);
  auto& trackPicture = track.AddComponent<Image>();
  trackPicture.color = {1, 1, 1, 0.15f};
  // Half the height of 24 gives a radius of 12, which makes the ends fully round.
  trackPicture.cornerRadius = kBarSize.y / 2;
  trackPicture.raycastTarget = false;
  GameObject& fill = kit.AddElement(track.transform(), "Fill", {0, 0.5f}, {0, 0}, {0, kBarSize.y});
  auto* fillRect = fill.GetComponent<RectLayout>();
  // Anchor and pivot both lie on the left edge, so a growing width extends the fill to the right
  // only. It starts at width 0.
  fillRect->pivot = {0, 0.5f};
  auto& fillPicture = fill.AddComponent<Image>();
  fillPicture.color = kTitleGold;
  fillPicture.cornerRadius = kBarSize.y / 2;
  fillPicture.raycastTarget = false;
  auto& progress = track.AddComponent<StartUpProgress>();
  progress.loader = &loader;
  progress.fill = fillRect;
  // Has to be the track's own width, since the fill gets this times the progress: two thirds gives
  // 400 of 600.
  progress.width = kBarSize.x;
}

}  // namespace

void BuildStartUpScene(Scene& scene, const GameSettings* settings) {
  GameObject& sdks = scene.CreateObject("AnalyticsTool");
  auto& analytics = sdks.AddComponent<AnalyticsTool>();
  sdks.AddComponent<SocialManager>();
  auto& loader = scene.CreateObject("InitLoader").AddComponent<InitLoader>();
  // InitLoader::Start sends the review request to URL_TXT, so the address must be in place before
  // the loader starts.
  if (settings != nullptr) {
    analytics.DeveloperKey = settings->AttributionDevKey;
    analytics.AppId = settings->AppId;
    analytics.CallbackReceiver = settings->AttributionCallbackReceiver;
    loader.URL_TXT = settings->URL_TXT_Review;
  }

  UiKit kit(scene, FontSet::Game());
  Transform& canvas = kit.AddCanvas();
  GameObject& backdrop =
      kit.AddPanel(canvas, {.name = "Backdrop", .background = {0.04f, 0.06f, 0.16f, 1}, .shown = true});
  kit.AddLogo(backdrop.transform(), {.position = {0, 80}, .emblemSize = 360, .fontSize = 100, .stacked = true});
  AddProgressBar(kit, backdrop.transform(), loader);

  // ReviewCheck shows this panel on a failure. One that fails at step 20 leaves it up until the
  // hand-over at step 50, 0.6 s later, unless the player retries.
  GameObject& services = kit.AddPanel(canvas, {.name = "ServicesPanel", .background = {0.3f, 0, 0, 0.85f}});
  kit.AddLabel(
      services.transform(),
      {.name = "Message", .position = {0, 150}, .size = {900, 300}, .key = TextKey::kReviewCheckFailed, .fontSize = 52});
  // No guard is needed here: CallService ignores a press while a check is running or after the
  // hand-over.
  kit.AddButton(services.transform(), {.name = "RetryButton",
                                       .position = {0, -200},
                                       .size = {420, 150},
                                       .caption = TextKey::kRetryReviewCheck,
                                       .onClick = [&loader] { loader.CallService(); }});
  loader.ServicesPanel = &services;

  // Hidden by InitLoader::Start and shown at step 50 on a rooted device, where the loader then
  // stops for good.
  GameObject& rooted = kit.AddPanel(canvas, {.name = "rootPanel", .background = {0, 0, 0, 0.95f}});
  kit.AddLabel(rooted.transform(),
               {.name = "Message", .size = {900, 400}, .key = TextKey::kRootedDevice, .fontSize = 56});
  loader.rootPanel = &rooted;
}

void RegisterStartUpScene(SceneManager& scenes, const GameSettings* settings) {
  // The settings are captured as a pointer and read at each build, so they must outlive the
  // registration.
  scenes.Register(ToInt(SceneIndex::kStartUp), "StartUp",
                  [settings](Scene& scene) { BuildStartUpScene(scene, settings); });
}

}  // namespace brisko
