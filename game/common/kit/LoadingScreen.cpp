#include "game/common/kit/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "game/common/kit/UiKit.h"

namespace brisko {

namespace {
// The menu's backdrop, which the start-up screen shows too.
constexpr Color kBackdrop{0.04f, 0.06f, 0.16f, 1};
}  // namespace

GameObject& AddLoadingScreen(UiKit& kit, Transform& canvas, const std::string& name) {
  GameObject& panel = kit.AddPanel(canvas, {.name = name, .background = kBackdrop});
  Transform& p = panel.transform();
  kit.AddLabel(p, {.name = "Title",
                   .position = {0, 360},
                   .size = {1000, 200},
                   .key = TextKey::kStartUpTitle,
                   .fontSize = 100,
                   .color = kTitleGold,
                   .raised = true});
  // The spinner (160 square) turns at the centre: the words sit below it.
  kit.AddLabel(p, {.name = "Text", .position = {0, -220}, .size = {800, 120}, .key = TextKey::kLoading, .fontSize = 70});
  return panel;
}

}  // namespace brisko
