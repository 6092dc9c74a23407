/*
 * Tests the runner scene at three levels. The fixture tests load it into an engine and inspect its
 * wiring, then step it frame by frame and compare state before and after. Two smaller tests build
 * the scene themselves, to check the effect of the game settings and the collision layers. The
 * headless tests play whole runs through PlayRunnerHeadless and judge them by the report and trace
 * files it writes. Preferences, ScoreManager values, time, random state and the layer matrix are
 * shared by the whole process, so tests set them before loading a scene, and some put them back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "HeadlessPlay.h"
#include "app/RunnerHeadless.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/Material.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/TextTable.h"
#include "game/common/ui_effects/TextEffect.h"
#include "game/runner/AutoRotatePortal.h"
#include "game/runner/Coins.h"
#include "game/runner/Coins1.h"
#include "game/runner/CurveDrawer.h"
#include "game/runner/DyanmicObs.h"
#include "game/runner/IllusionObs.h"
#include "game/runner/LerpMover.h"
#include "game/runner/Magnet.h"
#include "game/runner/ObstacleHit.h"
#include "game/runner/PowerUpPickup.h"
#include "game/runner/Rewards.h"
#include "game/runner/RhythumObs.h"
#include "game/runner/RunEvents.h"
#include "game/runner/StartRot.h"
#include "game/runner/controls/Goal.h"
#include "game/runner/controls/HSV.h"
#include "game/runner/controls/InGameTexts.h"
#include "game/runner/controls/SFX_C.h"
#include "game/runner/controls/TextureAnimator.h"
#include "game/runner/scene/RunnerLoop.h"
#include "game/runner/scene/RunnerScene.h"
#include "game/runner/scene/RunnerTuning.h"
#include "game/runner/scene/SightCulling.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

namespace rt = runner_tuning;

// Gives each test a freshly loaded runner scene in review mode that has already run one frame.
// Tests that need the runner moving must step further frames themselves, until the countdown
// enables it.
class RunnerSceneContentTest : public ::testing::Test {
 protected:
  // The shared state is reset before the scene loads, so that building it starts from the same
  // time, seed and preferences in every test. isReview is set after LoadGameState, so the loaded
  // state cannot replace it. A failed ASSERT here makes GoogleTest skip the test body, so the
  // bodies may use lerp without checking it.
  void SetUp() override {
    Time::Reset();
    Random::InitState(5);
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    ScoreManager::isReview = true;
    RegisterRunnerScene(mEngine.scenes());
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
    mEngine.Frame(Time::fixedDeltaTime);
    lerp = LerpMover::Instance();
    ASSERT_NE(lerp, nullptr);
  }
  void TearDown() override { mEngine.Shutdown(); }

  Engine mEngine;
  // Borrowed from LerpMover::Instance() once the scene is loaded, not owned by the fixture.
  LerpMover* lerp = nullptr;
};

// Builds the loop once directly from the tuning constants and once through the loaded scene, and
// expects 113 points from both, so the runner's own path cannot drift from the constants
// unnoticed.
TEST_F(RunnerSceneContentTest, LoopHasExactly113PointsAndStartsAtTheResetPlace) {
  EXPECT_EQ(CurveDrawer::BuildLoop(RunnerLoop::ControlPoints(), rt::kStepLimit, rt::kDebugGap).size(), 113u);
  ASSERT_EQ(lerp->PoAry_2.size(), 113u);
  EXPECT_NEAR(lerp->PoAry_2[0].x, -100.3239f, 0.5f);
  EXPECT_NEAR(lerp->PoAry_2[0].y, 4.743091f, 0.5f);
  // Closed: the last point leads back to the first about one gap away.
  EXPECT_LT(glm::length(lerp->PoAry_2.back() - lerp->PoAry_2.front()), 2.5f * rt::kDebugGap);
}

TEST_F(RunnerSceneContentTest, TrackContentIsComplete) {
  std::set<const void*> meshes;
  for (PathPatch* piece : lerp->wiring().PathAryPaches) ASSERT_NE(piece, nullptr);
  for (Transform* chunk : lerp->wiring().EnvObs) {
    ASSERT_NE(chunk, nullptr);
    // At least five children are needed: GetChild(0) to GetChild(3) are the slots read below, and
    // the rest must leave room for a coin.
    ASSERT_GT(chunk->childCount(), 4) << "four slots and then coins";
    for (int s = 0; s < 4; ++s) EXPECT_EQ(chunk->GetChild(s)->childCount(), 2) << "two attach points per slot";
  }
  // Each dynamic_cast comparison below adds 1 or 0, so a component is counted under every listed
  // type it is or derives from.
  int dynamic = 0, rhythm = 0, illusion = 0, portals = 0, kinds[3] = {0, 0, 0};
  for (Transform* obstacle : lerp->wiring().ObsList) {
    ASSERT_NE(obstacle, nullptr);
    std::vector<Component*> all;
    obstacle->gameObject().GetComponentsInChildren(all);
    for (Component* c : all) {
      dynamic += dynamic_cast<DyanmicObs*>(c) != nullptr;
      rhythm += dynamic_cast<RhythumObs*>(c) != nullptr;
      illusion += dynamic_cast<IllusionObs*>(c) != nullptr;
      portals += dynamic_cast<AutoRotatePortal*>(c) != nullptr;
      kinds[0] += dynamic_cast<Obstacle*>(c) != nullptr;
      kinds[1] += dynamic_cast<ObstacleUnder*>(c) != nullptr;
      kinds[2] += dynamic_cast<ObstacleOverOrUnder*>(c) != nullptr;
    }
  }
  EXPECT_GT(dynamic, 0);
  EXPECT_GT(rhythm, 0);
  EXPECT_GT(illusion, 0);
  EXPECT_EQ(portals, 1);
  // The product is above zero only when no kind is missing: counts of 4, 3 and 0 multiply to 0 and
  // fail.
  EXPECT_GT(kinds[0] * kinds[1] * kinds[2], 0) << "all three obstacle kinds";
  EXPECT_NE(lerp->wiring().MagnetT, nullptr);
  EXPECT_NE(lerp->wiring().ShieldT, nullptr);
  EXPECT_NE(lerp->wiring().BoostT, nullptr);
  EXPECT_NE(lerp->wiring().ATM_T, nullptr);
  EXPECT_NE(lerp->wiring().Gate, nullptr);
}

TEST_F(RunnerSceneContentTest, CharactersLookAndSoundAreWired) {
  Scene& scene = *mEngine.scenes().active();
  int characters = 0;
  // Only direct children with an Animator count as characters; the runner's other children are
  // passed over.
  for (Transform* child : lerp->wiring().RunnerT->children()) {
    auto* animator = child->gameObject().GetComponent<Animator>();
    if (animator == nullptr) continue;
    ++characters;
    for (const char* name : {"Speed", "Turn", "Start", "End", "Rise"})
      EXPECT_TRUE(animator->HasParameter(name)) << name;
  }
  EXPECT_EQ(characters, 6);
  EXPECT_TRUE(lerp->wiring().RunnerT->gameObject().CompareTag("R"));

  auto& look = *scene.Find("TextureAnimator")->GetComponent<TextureAnimator>();
  for (const auto& sky : look.SkyBox) {
    ASSERT_NE(sky, nullptr);
    EXPECT_TRUE(sky->HasColor("_Tint"));
  }
  // Each place's picture carries its name, painted across the sky band.
  for (const auto& board :
       {look.SigiriyaMat, look.PolonnnaruwaMat, look.ColomboMat, look.KandyMat, look.YapahuwaMat, look.KurunagalaMat}) {
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->mainTexture, nullptr);
    const Texture& picture = *board->mainTexture;
    // The top row's first pixel serves as the background colour, so the name must not be painted
    // over that corner, or the background itself would be counted as ink.
    const Color sky = picture.GetPixel(0, picture.height() - 1);
    int ink = 0;
    // Scans the 20 rows with the highest y, which in a picture 128 high are rows 108 to 127. Each
    // pixel that differs from the corner colour counts as one, and more than 60 are needed.
    for (int y = picture.height() - 20; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) ink += picture.GetPixel(x, y) != sky ? 1 : 0;
    }
    EXPECT_GT(ink, 60) << board->name() << ": no name in the sky band";
  }
  // The overlay scrolls a speckle, not a flat colour, so its movement shows.
  ASSERT_NE(look.WhiteTexture, nullptr);
  // Two texels are enough here: in a flat colour they would be equal.
  EXPECT_NE(look.WhiteTexture->GetPixel(3, 5), look.WhiteTexture->GetPixel(20, 41));

  auto& audio = *scene.Find("AudioManager")->GetComponent<AudioManager>();
  for (AudioSource* player : audio.audio_SourceAry) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->clip(), nullptr);
    EXPECT_GT(player->clip()->frames(), 0);
  }
  EXPECT_EQ(audio.BG_ClipAry.size(), 7u);
  EXPECT_TRUE(audio.audio_SourceAry[0]->loop());
}

TEST_F(RunnerSceneContentTest, PauseEffectAndFontsAreWiredAndTheNotificationTakesThePlayersFace) {
  ASSERT_NE(lerp->wiring().PauseButtonEffect, nullptr);
  EXPECT_EQ(lerp->wiring().PauseButtonEffect->gameObject().name(), "PauseButton");
  ASSERT_TRUE(lerp->Fonts().SinhalaFont && lerp->Fonts().EnglishFont && lerp->Fonts().TamilFont);
  EXPECT_NE(lerp->Fonts().SinhalaFont, lerp->Fonts().TamilFont);
  ASSERT_NE(lerp->wiring().GoalTxt, nullptr);
  // The message is set under language 0 and the language is then switched to 1, so the checks show
  // that the label keeps the font and words chosen when SetMessgage ran.
  ScoreManager::LanID = 0;
  lerp->wiring().GoalTxt->SetMessgage(InGameNotification::GoalCompleted);
  ScoreManager::LanID = 1;
  EXPECT_EQ(lerp->wiring().GoalTxt->text->font, lerp->Fonts().SinhalaFont);
  EXPECT_EQ(lerp->wiring().GoalTxt->text->text, LookUpText(TextKey::kDailyChallengeCompleted, 0)->text);
}

// The runner's fixed texts follow the language each time they are shown;
// one with placeholders is left to the code that fills it.
TEST_F(RunnerSceneContentTest, FixedTextsAreWrittenAgainInThePlayersLanguageWhenShown) {
  Scene& scene = *mEngine.scenes().active();
  GameObject& pause = *scene.Find("Canvas/PanelPause");
  Label& resume = *scene.Find("Canvas/PanelPause/ResumeButton/Text")->GetComponent<Label>();
  // The passes build on each other: each one starts from the text and font the pass before it
  // left. The value 7 comes last, so if it has no text the label must still show what the second
  // pass wrote.
  for (const int language : {LanguageId::kTamil, LanguageId::kSinhala, 7}) {
    SCOPED_TRACE(language);
    const std::string before = resume.text;
    const auto beforeFont = resume.font;
    ScoreManager::LanID = language;
    // Switching off first makes sure the next call is a real change from hidden to shown, whatever
    // state the panel was in.
    pause.SetActive(false);
    pause.SetActive(true);
    if (const std::optional<LocalText> text = LookUpText(TextKey::kResume, language)) {
      EXPECT_EQ(resume.text, text->text);
      EXPECT_EQ(resume.font, lerp->Fonts().For(language));
    } else {
      EXPECT_EQ(resume.text, before) << "an unknown language changes nothing";
      EXPECT_EQ(resume.font, beforeFont);
    }
  }
  // LanID is static and would otherwise keep the last value of the loop.
  ScoreManager::LanID = LanguageId::kEnglish;
  int fixed = 0;
  scene.ForEachComponent([&](Component& c) {
    const auto* text = dynamic_cast<InGameUniCoder*>(&c);
    if (text == nullptr) return;
    ++fixed;
    // An opening brace marks a placeholder. A text that has one must not carry this component,
    // since rewriting it on show would wipe out the values filled in.
    EXPECT_EQ(std::string_view(TextRowOf(text->key).english).find('{'), std::string_view::npos)
        << TextRowOf(text->key).name;
  });
  // Guards the check above, which would pass without testing anything if no such component were
  // found.
  EXPECT_GT(fixed, 20);
}

TEST_F(RunnerSceneContentTest, EveryRunnerPieceHasItsPlaceInTheScene) {
  Scene& scene = *mEngine.scenes().active();
  int runEvents = 0, flashes = 0, spinners = 0, flippingCoins = 0, tints = 0, startUpTexts = 0;
  scene.ForEachComponent([&](Component& c) {
    // The && is evaluated before +=, so a RunEvents counts only when its own object also has an
    // Animator.
    runEvents += dynamic_cast<RunEvents*>(&c) != nullptr && c.gameObject().GetComponent<Animator>() != nullptr;
    flashes += dynamic_cast<SFX_C*>(&c) != nullptr;
    spinners += dynamic_cast<StartRot*>(&c) != nullptr;
    flippingCoins += dynamic_cast<Coins1*>(&c) != nullptr;
    tints += dynamic_cast<HSV*>(&c) != nullptr;
    startUpTexts += dynamic_cast<TextEffect*>(&c) != nullptr;
  });
  EXPECT_EQ(runEvents, 6) << "the turn hook on every character";
  EXPECT_EQ(flashes, 1);
  EXPECT_GT(spinners, 0);
  EXPECT_EQ(flippingCoins, 1);
  EXPECT_EQ(tints, 1);
  EXPECT_EQ(startUpTexts, 0) << "the game's name is the start-up's and the menu's, not over the track";
  EXPECT_EQ(scene.Find("Canvas/StartUpText"), nullptr);
  // A pickup flashes once taken.
  auto* flash = scene.Find("V/RunnerRoot/Runner/PickupFlashHolder/PickupFlash")->GetComponent<SFX_C>();
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->enabled());
  // The trigger is called directly with the runner's collider, so the check depends on neither
  // physics nor the magnet's place on the track.
  lerp->wiring().MagnetT->gameObject().GetComponent<ObMagnet>()->OnTriggerEnter(*lerp->wiring().RunnerCollider);
  EXPECT_TRUE(flash->enabled());
}

// The stored help flags run opposite to the switch: turning help on writes 0 to each of them, and
// turning it off writes 1. The toggle must also carry tuteOn and the tutorial object along, with
// no frame run in between.
TEST_F(RunnerSceneContentTest, TheHelpSwitchTurnsTheTutorialOnAndOff) {
  Scene& scene = *mEngine.scenes().active();
  auto* help = scene.Find("Canvas/PanelPause/HelpToggle")->GetComponent<Toggle>();
  GameObject* tutorial = scene.Find("Canvas/Tutorial");
  ASSERT_FALSE(ScoreManager::tuteOn) << "off in review mode";
  EXPECT_FALSE(help->isOn());
  EXPECT_FALSE(tutorial->activeSelf());
  help->SetIsOn(true);
  EXPECT_TRUE(ScoreManager::tuteOn);
  EXPECT_TRUE(tutorial->activeSelf());
  for (const IntPref& key : prefs::kHelpFlags) EXPECT_EQ(GetPref(GamePrefs(), key), 0);
  help->SetIsOn(false);
  EXPECT_FALSE(ScoreManager::tuteOn);
  EXPECT_FALSE(tutorial->activeSelf());
  for (const IntPref& key : prefs::kHelpFlags) EXPECT_EQ(GetPref(GamePrefs(), key), 1);
}

// The prompt does not show through the game-over panels, and comes back
// when the character rises for another go.
TEST_F(RunnerSceneContentTest, TheTutorialHidesWhileTheRunIsOver) {
  Scene& scene = *mEngine.scenes().active();
  GameObject* tutorial = scene.Find("Canvas/Tutorial");
  // Review mode starts with the tutorial off, so it is switched on first; otherwise finding it
  // hidden after the game-over call would prove nothing.
  scene.Find("Canvas/PanelPause/HelpToggle")->GetComponent<Toggle>()->SetIsOn(true);
  ASSERT_TRUE(tutorial->activeSelf());
  lerp->SetEnabled(true);  // as in a run
  lerp->GameOverUI();
  EXPECT_TRUE(lerp->wiring().GameOverPanel->activeSelf());
  EXPECT_FALSE(tutorial->activeSelf());
  lerp->LetThereBeLife();
  // Steps until RiseUp reaches 10, but for 20 frames at most, so a character that does not rise
  // fails the assertion below instead of hanging the test.
  for (int i = 0; i < 20 && lerp->RiseUp() < 10; ++i) mEngine.Frame(Time::fixedDeltaTime);
  ASSERT_GE(lerp->RiseUp(), 10) << "the character has risen";
  EXPECT_FALSE(lerp->wiring().GameOverPanel->activeSelf());
  EXPECT_TRUE(tutorial->activeSelf());
}

// Going to the background stores the saved-values hash only when the game's
// settings reached the runner.
std::string HashStoredOnPause(const GameSettings* settings) {
  // Each call must start without the hash an earlier call stored, because the test compares a run
  // with settings against one without.
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  Engine engine;
  RegisterRunnerScene(engine.scenes(), settings);
  // EXPECT is used because GoogleTest's ASSERT macros return without a value, which does not
  // compile in a function returning a string.
  EXPECT_TRUE(engine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
  // The countdown enables the runner.
  for (int frame = 0; frame < 400 && !LerpMover::Instance()->isActiveAndEnabled(); ++frame) {
    engine.Frame(Time::fixedDeltaTime);
  }
  // The pause comes after the countdown loop, as the runner is what reacts to it. The hash is then
  // read before the engine is shut down.
  engine.SetApplicationPaused(true);
  std::string hash = GetPref(GamePrefs(), prefs::kSavedValuesHash);
  engine.Shutdown();
  // Loading the scene changes the layer matrix, which is static and outlives the engine.
  Physics::ResetLayerMatrix();
  return hash;
}

// The prefix and suffix are arbitrary; the test asks only whether a hash was stored, not what it
// is.
TEST(RunnerSceneSettings, TheGamesSettingsReachTheRunner) {
  GameSettings settings;
  settings.SaveHashPrefix = "prefix-for-the-test";
  settings.SaveHashSuffix = "suffix-for-the-test";
  EXPECT_FALSE(HashStoredOnPause(&settings).empty());
  EXPECT_EQ(HashStoredOnPause(nullptr), "");
}

// The coins: objects with a Rewards component, among the chunks' children.
std::vector<GameObject*> CoinsOf(const LerpMover& lerp) {
  // Looks at the direct children of each chunk only. The pointers are borrowed from the scene, and
  // their order follows the chunks, so callers can keep parallel lists by index.
  std::vector<GameObject*> coins;
  for (Transform* chunk : lerp.wiring().EnvObs) {
    for (Transform* child : chunk->children()) {
      if (child->gameObject().GetComponent<Rewards>() != nullptr) coins.push_back(&child->gameObject());
    }
  }
  return coins;
}

// A coin is two objects: the parent holds the Collider and Magnet, and its single child holds the
// Coins component that spins. Keeping them apart lets the picture turn while the collision volume
// stays still.
TEST_F(RunnerSceneContentTest, RestingCoinsKeepTheirVolumeStillWhileOnlyTheirFacesSpin) {
  const std::vector<GameObject*> coins = CoinsOf(*lerp);
  ASSERT_EQ(coins.size(), 120u);
  // Both lists share their index with coins, so entry c belongs to coins[c] in the comparison
  // after the ten frames.
  std::vector<Quaternion> faces;
  std::vector<Quaternion> bodies;
  for (GameObject* coin : coins) {
    EXPECT_NE(coin->GetComponent<Collider>(), nullptr);
    EXPECT_NE(coin->GetComponent<Magnet>(), nullptr);
    EXPECT_EQ(coin->GetComponent<Coins>(), nullptr) << "the volume's object does not spin";
    ASSERT_EQ(coin->transform().childCount(), 1);
    GameObject& face = coin->transform().GetChild(0)->gameObject();
    EXPECT_NE(face.GetComponent<Coins>(), nullptr);
    EXPECT_EQ(face.GetComponent<Collider>(), nullptr);
    faces.push_back(face.transform().localRotation());
    bodies.push_back(coin->transform().localRotation());
  }
  for (int frame = 0; frame < 10; ++frame) mEngine.Frame(Time::fixedDeltaTime);
  for (size_t c = 0; c < coins.size(); ++c) {
    EXPECT_EQ(coins[c]->transform().localRotation(), bodies[c]);
    EXPECT_NE(coins[c]->transform().GetChild(0)->localRotation(), faces[c]) << "the face spins";
  }
}

TEST_F(RunnerSceneContentTest, EveryCoinTakenCountsOnceWhetherMetOrPulledByTheMagnet) {
  // Waits for the countdown to enable the runner, with a limit of 400 frames so that a failure
  // ends in the assertion below.
  for (int frame = 0; frame < 400 && !lerp->isActiveAndEnabled(); ++frame) mEngine.Frame(Time::fixedDeltaTime);
  ASSERT_TRUE(lerp->isActiveAndEnabled());
  const std::vector<GameObject*> coins = CoinsOf(*lerp);
  std::vector<bool> active;
  for (GameObject* coin : coins) active.push_back(coin->activeSelf());
  int taken = 0;
  int pulled = 0;
  // The first 3000 frames measure coins met by the runner alone, the next 3000 those taken with
  // the magnet on. The shield is renewed every 200 frames so that obstacles do not end the run.
  for (int frame = 0; frame < 6000; ++frame) {
    // Shielded throughout; the magnet only for the second half.
    if (frame % 200 == 0) lerp->HitSheild();
    if (frame >= 3000 && frame % 200 == 0) lerp->HitMagnet();
    const int before = ScoreManager::CoinCount();
    // The frame length times timeScale comes to one fixed step: at a scale of 2 the frame is half
    // a step long. At scale 0 the divisor is 1, which avoids dividing by zero.
    mEngine.Frame(Time::fixedDeltaTime / (Time::timeScale > 0 ? Time::timeScale : 1));
    int gone = 0;
    for (size_t c = 0; c < coins.size(); ++c) {
      const bool now = coins[c]->activeSelf();
      // Only a change from active to inactive counts as taken. A coin that reappears just updates
      // its entry, so it can be counted again when it is next taken.
      if (active[c] && !now) ++gone;
      active[c] = now;
    }
    // Comparing frame by frame catches errors that totals could hide: if two coins vanish in a
    // frame, the count must rise by exactly two in that same frame.
    ASSERT_EQ(ScoreManager::CoinCount() - before, gone) << "frame " << frame;
    (frame < 3000 ? taken : pulled) += gone;
  }
  EXPECT_GT(taken, 0) << "the runner meets the coins in its lane";
  // Both halves have the same number of frames, so the totals compare directly: with 30 met, at
  // least 61 must be pulled.
  EXPECT_GT(pulled, 2 * taken) << "the magnet pulls in coins from every lane";
}

TEST_F(RunnerSceneContentTest, PlacedObstaclesStandOnTheRunningSurfaceAroundThePath) {
  for (int frame = 0; frame < 3000; ++frame) {
    if (frame % 200 == 0) lerp->HitSheild();
    mEngine.Frame(Time::fixedDeltaTime / (Time::timeScale > 0 ? Time::timeScale : 1));
  }
  int placed = 0;
  for (Transform* obstacle : lerp->wiring().ObsList) {
    Transform* face = obstacle->Find("Face_0");
    // Skips obstacles without a Face_0 and those more than 300 units from the origin, which are
    // not on the track at the moment.
    if (face == nullptr || glm::length(obstacle->position()) > 300) continue;
    ++placed;
    EXPECT_NEAR(face->position().z, 0, 1e-3f) << obstacle->gameObject().name() << ": rings turn about the path";
    // On the face the runner starts on, pieces (the moving kinds' too, once
    // they have moved) stand on the surface (-2.5) and rise towards the runner.
    std::vector<Collider*> pieces;
    face->gameObject().GetComponentsInChildren(pieces);
    for (Collider* piece : pieces) {
      const float z = piece->transform().position().z;
      if (z > 1000) continue;  // hidden by an illusion
      // Towards the runner means a smaller z. With an apothem of 2.5 a piece must lie strictly
      // between -4 and -2.5, so -3 passes, while -2 would be sunk below the surface.
      EXPECT_LT(z, -rt::kTubeApothem) << piece->gameObject().Path();
      EXPECT_GT(z, -rt::kTubeApothem - 1.5f) << piece->gameObject().Path();
    }
  }
  // Without this the test would pass if no obstacle had been placed at all.
  EXPECT_GT(placed, 4);
}

// What a drawn frame leaves out: the copies of obstacles and coins on the
// faces of the tube the runner is not on, and whatever is parked far off;
// what the runner is about to meet on its own face is always drawn, and
// leaving things out of the picture leaves their volumes as they were.
TEST_F(RunnerSceneContentTest, AFrameDrawsWhatTheRunnerCanMeetAndNotTheOtherFacesCopies) {
  Scene& scene = *mEngine.scenes().active();
  auto* sight = scene.Find("SightCulling")->GetComponent<SightCulling>();
  ASSERT_NE(sight, nullptr);
  const Transform& eye = *lerp->wiring().mCamT;
  int checkedFrames = 0, drawnAhead = 0, leftOut = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    if (frame % 200 == 0) lerp->HitSheild();
    mEngine.Frame(Time::fixedDeltaTime / (Time::timeScale > 0 ? Time::timeScale : 1));
    // Lets through frames 99, 199 and so on up to 2999, which gives the 30 checks expected at the
    // end.
    if (frame % 100 != 99) continue;
    // PrepareDraw is called by hand so that the renderers' enabled flags match the positions of
    // this very frame.
    sight->PrepareDraw();
    ++checkedFrames;
    // In glm's column-major matrices, column 2 is the object's local z axis in world space. The
    // runner's up is the opposite of its root's z axis.
    const Vector3 up = -glm::normalize(Vector3(lerp->wiring().RunnerRoot->localToWorldMatrix()[2]));
    for (Transform* obstacle : lerp->wiring().ObsList) {
      for (int k = 0; k < 4; ++k) {
        Transform* face = obstacle->Find("Face_" + std::to_string(k));
        if (face == nullptr) continue;
        // The cosine of the angle between the face's z axis and the runner's up: near 1 on the
        // runner's own face, 0 for a face a quarter turn away and -1 for the opposite one.
        const float facing = glm::dot(glm::normalize(Vector3(face->localToWorldMatrix()[2])), up);
        const float distance = glm::length(face->position() - eye.position());
        std::vector<MeshRenderer*> renderers;
        std::vector<Collider*> volumes;
        face->gameObject().GetComponentsInChildren(renderers);
        face->gameObject().GetComponentsInChildren(volumes);
        for (MeshRenderer* r : renderers) {
          if (r->transform().position().z > 1000 || r->transform().position().z < -1000)
            continue;  // an illusion's hidden piece
          // The two conditions cannot both hold, and the cases between them are left open. A face
          // at 0.95 and distance 30 must be drawn, at distance 120 it must not be, and at 60
          // either is accepted.
          if (facing > 0.9f && distance < 40) {
            EXPECT_TRUE(r->enabled()) << r->gameObject().Path() << " is in the runner's way";
            ++drawnAhead;
          }
          if (facing < 0.1f || distance > 100) {
            EXPECT_FALSE(r->enabled()) << r->gameObject().Path() << " is out of sight";
            ++leftOut;
          }
        }
        // Culling may switch renderers off but not colliders, or what is out of the picture would
        // stop taking part in collisions.
        for (Collider* v : volumes) EXPECT_TRUE(v->enabled()) << v->gameObject().Path();
      }
    }
  }
  EXPECT_EQ(checkedFrames, 30);
  EXPECT_GT(drawnAhead, 20);
  EXPECT_GT(leftOut, 1000);
}

// No engine is needed: building the scene sets up the layer matrix as a side effect. The checks
// are EXPECTs, which carry on after a failure, so the reset at the end is still reached.
TEST(RunnerLayers, ObstaclesTouchOnlyTheUnprotectedRunnerCoinsAndPickupsTouchBoth) {
  Scene scene(2, "Runner");
  BuildRunnerScene(scene);
  EXPECT_TRUE(Physics::LayersTouch(rt::kLayerRunner, rt::kLayerObstacle));
  EXPECT_FALSE(Physics::LayersTouch(rt::kLayerProtected, rt::kLayerObstacle));
  for (int runner : {rt::kLayerRunner, rt::kLayerProtected}) {
    EXPECT_TRUE(Physics::LayersTouch(runner, rt::kLayerCoin));
    EXPECT_TRUE(Physics::LayersTouch(runner, rt::kLayerPickup));
  }
  EXPECT_TRUE(Physics::LayersTouch(rt::kLayerMagnet, rt::kLayerCoin));
  EXPECT_FALSE(Physics::LayersTouch(rt::kLayerMagnet, rt::kLayerPickup)) << "the magnet does not collect pickups";
  Physics::ResetLayerMatrix();
}

// Plays 40 seconds and returns the report's text. The autopilot steers unless a replay file is
// given, in which case the input comes from that file. Empty paths leave recording or replaying
// out.
std::string HeadlessReport(std::uint64_t seed, const std::string& path, const std::string& record = "",
                           const std::string& replay = "") {
  RunnerHeadlessOptions options;
  options.autoplay = replay.empty();
  options.seconds = 40;
  options.reportPath = path;
  options.recordPath = record;
  options.replayPath = replay;
  EXPECT_EQ(PlayRunnerHeadless(seed, options), 0);
  return ReadAll(path);
}

// The first run also records its input and the second does not, so equal reports show that
// recording leaves the run unchanged. The replay uses the same seed, since the file supplies the
// input and not the random numbers.
TEST(RunnerHeadless, SameSeedGivesTheSameReportAndAReplayReproducesIt) {
  const brisko::testing::TempFolder folder("brisko-runner");
  const std::string dir = folder.path().string();
  const std::string first = HeadlessReport(21, dir + "/first.json", dir + "/input.txt");
  const std::string second = HeadlessReport(21, dir + "/second.json");
  const std::string replayed = HeadlessReport(21, dir + "/replayed.json", "", dir + "/input.txt");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, replayed);
  // The fields are searched for as raw text, so the spacing after a colon in the report matters to
  // this check.
  for (const char* field : {"\"distance\"", "\"coins\"", "\"laps\"", "\"environments\"", "\"points_per_lap\": 113",
                            "\"powerups\"", "\"deaths\"", "\"revives\"", "\"fixed_steps\"", "\"seed\": 21"}) {
    EXPECT_NE(first.find(field), std::string::npos) << field;
  }
}

// Power-ups taken (a timer restarted) while the track was turned off its
// first face, in the trace of a headless run.
int PowerUpsTakenOnTurnedFaces(const std::string& trace) {
  int taken = 0;
  std::istringstream lines(trace);
  std::string line;
  nlohmann::json last;
  while (std::getline(lines, line)) {
    nlohmann::json step = nlohmann::json::parse(line);
    // The first line has no predecessor to compare with. The rotation is taken from the later of
    // the two steps, the one where the timer is seen to restart.
    if (!last.is_null() && step["mCurrentRotationID"] != 0) {
      for (const char* timer : {"mMagnetTicks", "mBoostTicks", "mShieldTicks"}) {
        // A timer that goes down from one step to the next has been restarted: 120 followed by 0
        // counts as one power-up, 120 followed by 121 does not.
        if (step[timer] < last[timer]) ++taken;
      }
    }
    last = std::move(step);
  }
  return taken;
}

TEST(RunnerHeadless, TheAutopilotTakesPowerUpsOnTurnedFaces) {
  const brisko::testing::TempFolder folder("brisko-runner");
  const std::string dir = folder.path().string();
  int taken = 0;
  // The seeds add up to one total, so a single run may contribute nothing. All runs write to the
  // same paths, so each trace is read before the next run begins.
  for (std::uint64_t seed : {2, 4, 5}) {
    RunnerHeadlessOptions options;
    options.autoplay = true;
    options.seconds = 300;
    options.reportPath = dir + "/turned.json";
    options.tracePath = dir + "/turned.jsonl";
    ASSERT_EQ(PlayRunnerHeadless(seed, options), 0);
    taken += PowerUpsTakenOnTurnedFaces(ReadAll(options.tracePath));
  }
  // Each pickup is a ring round the track, so a turn does not put it out of reach.
  EXPECT_GT(taken, 2);
}

// Outside review mode the run meets cash machines: at each the autopilot
// drags the key into the lock and leaves the wheel, and the run goes on.
// The drags are touches like any other, so a recording replays the run.
TEST(RunnerHeadless, OutsideReviewModeTheRunGoesOnAfterEachCashMachine) {
  const brisko::testing::TempFolder folder("brisko-runner");
  const std::string dir = folder.path().string();
  RunnerHeadlessOptions options;
  options.autoplay = true;
  options.review = false;
  options.seconds = 200;
  options.reportPath = dir + "/wheels.json";
  options.tracePath = dir + "/wheels.jsonl";
  options.recordPath = dir + "/wheels-input.txt";
  ASSERT_EQ(PlayRunnerHeadless(2, options), 0);
  // Copies the options so that review mode and length match the recorded run. The record path is
  // cleared because that file is now the input, and the trace path so that the first run's trace
  // stays intact for the stop count below.
  RunnerHeadlessOptions replay = options;
  replay.autoplay = false;
  replay.recordPath.clear();
  replay.replayPath = options.recordPath;
  replay.reportPath = dir + "/wheels-replayed.json";
  replay.tracePath.clear();
  ASSERT_EQ(PlayRunnerHeadless(2, replay), 0);
  EXPECT_EQ(ReadAll(replay.reportPath), ReadAll(options.reportPath));
  const nlohmann::json report = nlohmann::json::parse(ReadAll(options.reportPath));
  // A death would stop the run as well, and the stops could then no longer be matched one to one
  // with cash machines.
  ASSERT_EQ(report["deaths"], 0) << "this seed's run is meant to survive: every stop is a cash machine";
  EXPECT_GE(report["powerups"]["cash_machine"], 2);

  // Every stop after the start ends, within the wheel's spin and the countdown.
  std::istringstream lines(ReadAll(options.tracePath));
  std::string line;
  int stops = 0;
  // Holds the step at which the current stop began, or -1 while the run is moving.
  int stoppedSince = -1;
  int step = 0;
  bool started = false;
  while (std::getline(lines, line)) {
    const nlohmann::json s = nlohmann::json::parse(line);
    step = s["step"];
    const bool moving = s["MAX_VEL"] > 0 && s["Distance"] > 0;
    // Once set, this stays set, so the standstill before the run first moves is not counted as a
    // stop.
    started = started || moving;
    if (!started) continue;
    if (!moving && stoppedSince < 0) stoppedSince = step;
    // A stop is counted when movement resumes: standing still from step 1000 and moving again at
    // 1400 gives a length of 400, within the limit of 600.
    if (moving && stoppedSince >= 0) {
      EXPECT_LT(step - stoppedSince, 600) << "a stop at step " << stoppedSince;
      ++stops;
      stoppedSince = -1;
    }
  }
  // A stop that never ended is not counted in the loop, but it leaves stoppedSince at zero or more
  // and is caught here.
  EXPECT_LT(stoppedSince, 0) << "the run stood still from step " << stoppedSince << " to the end";
  EXPECT_EQ(stops, report["powerups"]["cash_machine"]);
}

// Plays no run: it reads the ability levels as LoadGameState leaves them when no preferences have
// been saved.
TEST(RunnerHeadless, FirstLaunchRunHasAbilityLevelsOne) {
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  EXPECT_EQ(ScoreManager::MagnetVal(), 1);
  EXPECT_EQ(ScoreManager::BoostVal(), 1);
  EXPECT_EQ(ScoreManager::ShieldVal(), 1);
  EXPECT_EQ(ScoreManager::MultiplyVal(), 1);
}

}  // namespace
}  // namespace brisko
