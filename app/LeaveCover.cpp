#include "app/LeaveCover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "game/common/kit/LoadingScreen.h"
#include "game/common/state/SceneIndex.h"

namespace brisko {

bool LeaveCover::CoverLeaving(Scene& scene) {
  if (scene.buildIndex() == ToInt(SceneIndex::kStartUp)) return false;
  GameObject& top = scene.CreateObject("LeaveCover");
  top.AddComponent<Canvas>().sortingOrder = 10000;  // over every canvas of the scene
  GameObject& fill = scene.CreateObject("Cover", &top.transform());
  fill.AddComponent<RectLayout>().Stretch();
  auto& image = fill.AddComponent<Image>();
  // The colour the next scene comes up out of (ArrivalFade), so the change
  // goes through one colour.
  image.color = kGameBackdrop;
  image.color.a = 0;
  top.AddComponent<LeaveCover>().cover = &image;
  return true;
}

void LeaveCover::Update() {
  mElapsed += Time::unscaledDeltaTime;
  if (cover != nullptr) cover->color.a = std::clamp(mElapsed / kSeconds, 0.0f, 1.0f);
}

}  // namespace brisko
