#include "game/common/kit/LoadingScreen.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureShapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "game/common/kit/UiKit.h"

namespace brisko {

namespace {

// The evening sky the score screen shows too: the game's backdrop at the
// top, warming to dusk at the foot.
std::shared_ptr<Texture> Sky() {
  static const std::shared_ptr<Texture> sky =
      VerticalGradientTexture("LoadingSky", Color{0.42f, 0.17f, 0.38f, 1}, kGameBackdrop);
  return sky;
}

}  // namespace

GameObject& AddLoadingScreen(UiKit& kit, Transform& canvas, const std::string& name) {
  GameObject& panel = kit.AddPanel(canvas, {.name = name, .background = kGameBackdrop});
  Transform& p = panel.transform();
  Image& sky = kit.AddImage(p, {.name = "Sky", .picture = Sky()});
  sky.rectLayout()->Stretch();
  sky.preserveAspect = false;
  sky.raycastTarget = false;
  kit.AddLogo(p, {.position = {0, 420}, .emblemSize = 280, .fontSize = 90, .stacked = true});
  // The spinner (160 square) turns at the centre: the words sit below it.
  kit.AddLabel(p, {.name = "Text", .position = {0, -220}, .size = {800, 120}, .key = TextKey::kLoading, .fontSize = 70});
  return panel;
}

}  // namespace brisko
