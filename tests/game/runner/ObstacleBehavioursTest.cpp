/*
 * Steps small scenes by hand to check how moving obstacles place their pieces. Most tests build a
 * Pieces scene, attach one behaviour, hand it the piece transforms and only then call FinishLoad,
 * after which positions are read back between fixed steps. A local z of 0 marks a piece that is in
 * play. The portal test needs a real runner, so it uses RunnerFixture instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "RunnerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/runner/AutoRotatePortal.h"
#include "game/runner/DyanmicObs.h"
#include "game/runner/IllusionObs.h"
#include "game/runner/LerpMover.h"
#include "game/runner/RhythumObs.h"
#include "game/runner/TrackAssetManager.h"

namespace brisko {
namespace {

// One parent object with a row of child pieces. The raw pointers refer to objects owned by the
// scene, so they are valid only while this struct keeps that scene alive.
struct Pieces {
  explicit Pieces(int count) : scene(std::make_unique<Scene>(2, "obstacles")) {
    obstacle = &scene->CreateObject("Obstacle");
    for (int i = 0; i < count; ++i) {
      Transform& t = scene->CreateObject("Piece", &obstacle->transform()).transform();
      // The x value carries the piece's index, while y 7 and z 3 differ from the places the tests
      // expect, so an untouched piece is easy to tell from a placed one.
      t.SetLocalPosition(Vector3(static_cast<float>(i), 7, 3));
      pieces.push_back(&t);
    }
  }
  void Step(int n) {
    for (int i = 0; i < n; ++i) scene->FixedStep();
  }
  std::unique_ptr<Scene> scene;
  GameObject* obstacle = nullptr;
  std::vector<Transform*> pieces;
};

TEST(DyanmicObs, ShufflesOnTheFirstStepThenEveryTwentyWithOnePieceAtEachCrossPosition) {
  Random::InitState(3);
  for (int count : {3, 5}) {
    Pieces p(count);
    auto& shuffler = p.obstacle->AddComponent<DyanmicObs>();
    shuffler.ob_Ary = p.pieces;
    p.scene->FinishLoad();
    for (int round = 0; round < 6; ++round) {
      // One step, then twenty at a time, so the rounds look at the pieces after steps 1, 21, 41,
      // 61, 81 and 101.
      p.Step(round == 0 ? 1 : 20);
      std::vector<float> cross;
      for (Transform* t : p.pieces) {
        if (t->localPosition().z == 0) cross.push_back(t->localPosition().y);
      }
      std::sort(cross.begin(), cross.end());
      // Three pieces must fill the three places exactly. With five, more than three may be in
      // play, so only the presence of each place is checked.
      if (count == 3) {
        EXPECT_EQ(cross, (std::vector<float>{-2, 0, 2})) << "round " << round;
      } else {
        for (float place : {-2.0f, 0.0f, 2.0f}) {
          EXPECT_NE(std::find(cross.begin(), cross.end(), place), cross.end()) << "round " << round;
        }
      }
    }
    // Shuffling may change y and z only; x still has to equal the index.
    for (size_t i = 0; i < p.pieces.size(); ++i) EXPECT_EQ(p.pieces[i]->localPosition().x, static_cast<float>(i));
  }
}

TEST(DyanmicObs, StaticSettingStopsAfterTheFirstShuffle) {
  Pieces p(3);
  GameObject& settings = p.scene->CreateObject("Settings");
  auto& assets = settings.AddComponent<TrackAssetManager>();
  assets.isStaticObs = true;
  auto& shuffler = p.obstacle->AddComponent<DyanmicObs>();
  shuffler.ob_Ary = p.pieces;
  shuffler.trackAssetManager = &assets;
  p.scene->FinishLoad();
  p.Step(1);
  // The stop shows as the obstacle switching itself off after its first step.
  EXPECT_FALSE(p.obstacle->activeSelf());
}

TEST(RhythumObs, EveryTwentiethStepMovesEachPieceOnePlace) {
  Pieces p(4);
  // Each piece gains 2 in y, except that 2 wraps round to -2. The piece at -0.5 lies off the grid
  // and still moves by 2, to 1.5.
  const float start[] = {2, 0, -2, -0.5f};
  const float after[] = {-2, 2, 0, 1.5f};
  for (int i = 0; i < 4; ++i) p.pieces[static_cast<size_t>(i)]->SetLocalPosition(Vector3(1, start[i], 4));
  p.obstacle->AddComponent<RhythumObs>().ob_Ary = p.pieces;
  p.scene->FinishLoad();
  // Nineteen steps must leave the first piece alone, so there is no move on the first step as
  // DyanmicObs has.
  p.Step(19);
  EXPECT_EQ(p.pieces[0]->localPosition().y, 2);
  p.Step(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.pieces[static_cast<size_t>(i)]->localPosition(), Vector3(1, after[i], 4)) << "piece " << i;
  }
}

TEST(IllusionObs, ShowsLimitPiecesAndSwapsOneEachTimeItIsHidden) {
  Random::InitState(5);
  Pieces p(5);
  auto& illusion = p.obstacle->AddComponent<IllusionObs>();
  illusion.ob_Ary = p.pieces;
  illusion.Limit = 2;
  p.scene->FinishLoad();
  auto shown = [&p] {
    return std::count_if(p.pieces.begin(), p.pieces.end(), [](Transform* t) { return t->localPosition().z == 0; });
  };
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(p.pieces[2]->localPosition().z, IllusionObs::kOutOfSight);
  // Hiding the obstacle is what triggers the swap; no fixed step runs in this test.
  p.obstacle->SetActive(false);
  // One of the shown pieces has handed its place to the piece Limit after it.
  EXPECT_EQ(shown(), 2);
  // Which piece gives way is random, so it is read from the result and the check does not depend
  // on the seed. If piece 1 went, its heir is piece 3, now at (1, 7, 0).
  const int gone = p.pieces[0]->localPosition().z == 0 ? 1 : 0;
  Transform& heir = *p.pieces[static_cast<size_t>(gone + 2)];
  EXPECT_EQ(p.pieces[static_cast<size_t>(gone)]->localPosition().z, IllusionObs::kOutOfSight);
  EXPECT_EQ(heir.localPosition(), Vector3(static_cast<float>(gone), 7, 0));
  // Showing the obstacle again brings the first Limit pieces back to their places.
  p.obstacle->SetActive(true);
  EXPECT_EQ(p.pieces[0]->localPosition().z, 0);
  EXPECT_EQ(p.pieces[1]->localPosition().z, 0);
}

TEST(AutoRotatePortal, TurnsTheTrackAndThenTravelsWithTheRunner) {
  RunnerFixture f({.vel = 0});
  f.Step(20);
  GameObject& portal = f.scene->CreateObject("Portal");
  // Wired before it wakes, as a scene builder does.
  portal.SetActive(false);
  portal.SetLayer(RunnerFixture::kObstacleLayer);
  portal.AddComponent<Collider>().size = Vector3(2, 2, 2);
  portal.AddComponent<AutoRotatePortal>().lerpMover = f.lerp;
  // Placed right on the runner, so the two volumes already overlap when the portal is switched on.
  portal.transform().SetPosition(f.character->position());
  portal.SetActive(true);
  f.Step();
  EXPECT_EQ(f.lerp->RunToRotTicks(), 0);
  // The portal moves under the LerpMover's own object, which is separate from the follower.
  EXPECT_EQ(portal.transform().parent(), &f.lerp->transform());
  f.Step(50);
  EXPECT_EQ(f.lerp->CurrentRotationID(), 2);
}

}  // namespace
}  // namespace brisko
