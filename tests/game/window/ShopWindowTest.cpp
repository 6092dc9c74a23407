// The shop's carousel in a real window: the interface draws over the 3D
// picture, so the chosen runner shows only through a clear character panel.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Button.h"
#include "game/common/state/ScoreManager.h"
#include "game/menu/UIManager.h"
#include "game/menu/scene/MenuScene.h"
#include "tests/engine/desktop/WindowFixture.h"

namespace brisko::testing {
namespace {

class ShopWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    InstallGamePrefs(nullptr);
    ScoreManager::isReview = true;  // the play panel at once, and no service
  }
};

TEST_F(ShopWindowTest, TheCarouselShowsTheChosenRunnerAndBackHidesIt) {
  ASSERT_TRUE(Open([](Scene& scene) { BuildMenuScene(scene, {}); }));
  Step(40);  // the play panel's buttons fade in
  Scene& scene = *mEngine->scenes().active();
  // The middle of the screen, between the carousel's arrows.
  const ScreenRect middle{170, 330, 200, 300};
  const FramePixels menu = Capture();

  scene.Find("Canvas/Panelpaly/PlayButton")->GetComponent<Button>()->onClick.Invoke();
  Step(40);
  ASSERT_TRUE(scene.Find("Canvas/PanelCharacterSelect")->activeInHierarchy());
  const FramePixels carousel = Capture();
  EXPECT_GT(carousel.BrightnessSpread(middle), 0.2f) << "no runner shows through the panel";
  EXPECT_GT(carousel.CountDifferent(menu, middle, 0.15f), 5000);

  scene.Find("Canvas/PanelCharacterSelect/BackButton")->GetComponent<Button>()->onClick.Invoke();
  Step(40);
  EXPECT_EQ(UIManager::Instance()->modelOnShow()->transform().position(), Vector3(1000, 1000, 1000));
  // As before: no runner, and review mode's hidden buttons still hidden.
  EXPECT_LT(Capture().CountDifferent(menu, middle, 0.15f), 200) << "the play panel is not as it was";
}

}  // namespace
}  // namespace brisko::testing
