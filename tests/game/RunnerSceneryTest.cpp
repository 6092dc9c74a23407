// The runner's landscapes in the built scene: the theme shows its own, a
// frame draws only the few tiles of it in view, and where things stand does
// not depend on the game's random numbers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/TextureAnimator.h"
#include "game/runner/scene/RunnerScene.h"
#include "game/runner/scene/RunnerScenery.h"
#include "game/runner/scene/SightCulling.h"

namespace brisko {
namespace {

class RunnerSceneryTest : public ::testing::Test {
 protected:
  void Load(std::uint64_t seed) {
    Time::Reset();
    Random::InitState(seed);
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    ScoreManager::isReview = true;
    RegisterRunnerScene(mEngine.scenes());
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
    mEngine.Frame(Time::fixedDeltaTime);
    ASSERT_NE(LerpMover::Instance(), nullptr);
  }
  void TearDown() override { mEngine.Shutdown(); }

  Scene& scene() { return *mEngine.scenes().active(); }
  GameObject& Landscape(int theme) {
    GameObject* landscape = scene().Find("Landscape_" + std::to_string(theme));
    EXPECT_NE(landscape, nullptr) << theme;
    return *landscape;
  }
  // The renderers of a theme's ground tiles that the frame would draw.
  int DrawnTiles(int theme) {
    std::vector<MeshRenderer*> renderers;
    Landscape(theme).GetComponentsInChildren(renderers);
    int drawn = 0;
    for (const MeshRenderer* r : renderers) {
      if (r->enabled() && r->gameObject().activeInHierarchy() && r->gameObject().Path().find("Far") == std::string::npos)
        ++drawn;
    }
    return drawn;
  }

  Engine mEngine;
};

TEST_F(RunnerSceneryTest, EachThemeShowsItsOwnLandscapeAndAFrameDrawsFewOfItsTiles) {
  Load(5);
  auto* look = scene().Find("TextureAnimator")->GetComponent<TextureAnimator>();
  auto* sight = scene().Find("SightCulling")->GetComponent<SightCulling>();
  ASSERT_NE(look, nullptr);
  ASSERT_NE(sight, nullptr);
  std::vector<MeshRenderer*> all;
  Landscape(0).GetComponentsInChildren(all);
  ASSERT_GT(all.size(), 20u);  // many tiles, most of them out of sight at any time
  LerpMover* lerp = LerpMover::Instance();
  for (int theme = 0; theme < RunnerScenery::kThemes; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    int most = 0, total = 0;
    // Round a lap of the loop, a look every 100 steps.
    for (int frame = 0; frame < 3000; ++frame) {
      if (frame % 200 == 0) lerp->HitSheild();
      mEngine.Frame(Time::fixedDeltaTime / (Time::timeScale > 0 ? Time::timeScale : 1));
      if (frame % 100 != 99) continue;
      look->SetSkyBox(theme);  // a lap's end may have changed it
      for (int other = 0; other < RunnerScenery::kThemes; ++other) {
        ASSERT_EQ(Landscape(other).activeSelf(), other == theme) << "landscape " << other;
      }
      sight->PrepareDraw();
      const int drawn = DrawnTiles(theme);
      most = std::max(most, drawn);
      total += drawn;
    }
    // The frame's budget is 150 calls, the rest of the scene takes up to 75.
    EXPECT_LE(most, 40);
    EXPECT_GT(total, 30) << "the landscape is hardly ever in view";
  }
}

// The positions of every vertex of a theme's landscape, in order.
std::vector<float> Shape(GameObject& landscape) {
  std::vector<MeshRenderer*> renderers;
  landscape.GetComponentsInChildren(renderers);
  std::vector<float> shape;
  for (const MeshRenderer* r : renderers) {
    const Vector3 at = r->gameObject().transform().position();
    shape.insert(shape.end(), {at.x, at.y, at.z});
    for (const Vector3 p : r->mesh->positions) shape.insert(shape.end(), {p.x, p.y, p.z});
  }
  return shape;
}

TEST_F(RunnerSceneryTest, TheLandscapeIsTheSameWhateverTheGamesSeed) {
  Load(5);
  std::vector<std::vector<float>> first;
  for (int theme = 0; theme < RunnerScenery::kThemes; ++theme) first.push_back(Shape(Landscape(theme)));
  ASSERT_NE(first[0], first[1]) << "two themes look alike";
  Load(977);
  for (int theme = 0; theme < RunnerScenery::kThemes; ++theme) {
    EXPECT_EQ(Shape(Landscape(theme)), first[static_cast<size_t>(theme)]) << "theme " << theme;
  }
}

}  // namespace
}  // namespace brisko
