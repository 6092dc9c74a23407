// The AR marker game in a real window: its score stays legible over the
// white marker sheet the camera shows under it.
#include <memory>

#include <gtest/gtest.h>

#include "engine/ar/ARCamera.h"
#include "engine/ar/SimulatedARBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/RectLayout.h"
#include "game/ar/marker/scene/ArMarkerScene.h"
#include "game/common/state/ScoreManager.h"
#include "tests/engine/desktop/WindowFixture.h"
#include "tools/frames/FrameChecks.h"

namespace brisko::testing {
namespace {

class ArScoreWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    InstallGamePrefs(nullptr);
    ScoreManager::isReview = true;
    ARCamera::Reset();
    auto backend = std::make_unique<SimulatedARBackend>();
    backend->toggleKey.reset();
    backend->SetMarkerVisible(true);
    // Held close over the sheet: its white paper fills the top of the picture.
    backend->pose.position *= 0.4f;
    ARCamera::Install(std::move(backend));
  }
  void TearDown() override {
    WindowFixture::TearDown();
    ARCamera::Reset();
  }
};

TEST_F(ArScoreWindowTest, TheScoreReadsOverTheMarkerSheet) {
  ASSERT_TRUE(Open(ArMarkerSceneBuilder(nullptr)));
  Scene& scene = *mEngine->scenes().active();
  // The instructions closed, as the player leaves them.
  if (GameObject* instructions = scene.Find("Canvas/InstructionsDialog")) instructions->SetActive(false);
  Step(20);
  const GameObject* score = scene.Find("Canvas/HUD/ScoreTXT");
  ASSERT_NE(score, nullptr);
  ASSERT_TRUE(score->activeInHierarchy());
  const ScreenRect rect = score->GetComponent<RectLayout>()->GetScreenRect();
  const FramePixels frame = Capture();
  // Under the score, the paper, or the dark band above the picture where the
  // view zooms out to keep the board whole: either way it reads.
  const float under = frame_checks::DominantColour(frame, rect).color.r;
  EXPECT_TRUE(under > 0.8f || under < 0.1f) << under;
  EXPECT_GE(frame_checks::Contrast(frame, rect), frame_checks::kLegibleContrast);
}

}  // namespace
}  // namespace brisko::testing
