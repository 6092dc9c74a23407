// Small parts of the AR scene on their own: the low frame-rate warning,
// the camera's focus, the localised texts.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/ar/ARCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/ARFPSChecker.h"
#include "game/ar/marker/CameraBehaviour.h"
#include "game/ar/marker/GameController.h"
#include "game/ar/marker/LocalisedTexts.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"

namespace brisko {
namespace {

// Checks three parts of the AR scene, each in a bare engine holding only the objects its test
// builds. A test passes Load a function that creates those objects and hands back pointers to them
// through captured locals, then drives the parts by running frames, starting and pausing the
// camera, or activating an object. The camera and the language are static state shared by all the
// tests, so SetUp puts both back before each one.
class ArPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    ARCamera::Reset();
    ScoreManager::LanID = 1;
  }
  void TearDown() override { engine.Shutdown(); }
  // Registers the builder as scene 0 and loads it at once, so captured pointers are filled when
  // this returns. A failed assertion here leaves only this helper: the test body goes on, with
  // those pointers still null.
  void Load(const std::function<void(Scene&)>& build) {
    engine.scenes().Register(0, "Parts", build);
    ASSERT_TRUE(engine.scenes().LoadNow(0));
  }
  Engine engine;
};

TEST_F(ArPartsTest, LowFrameRateShowsTheWarningOnceTheSmoothedRateFallsUnderTheThreshold) {
  ARFPSChecker* checker = nullptr;
  CanvasGroup* warning = nullptr;
  Label* line = nullptr;
  Load([&](Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& object = scene.CreateObject("FPSNotification", &canvas.transform());
    warning = &object.AddComponent<CanvasGroup>();
    checker = &object.AddComponent<ARFPSChecker>();
    checker->FPSNotification = warning;
    line = &scene.CreateObject("Debug", &canvas.transform()).AddComponent<Label>();
    checker->debugLabel = line;
    checker->debug = true;
  });
  // Two simulated seconds at a steady rate let the smoothed time settle: 1000 / 60 gives the 16.7
  // ms expected below.
  for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);
  EXPECT_EQ(warning->alpha, 0);
  EXPECT_EQ(line->text, "16.7 ms (60 fps)");
  EXPECT_EQ(line->color, (Color{0, 0, 0.5f, 1}));
  // Eight frames a second: the smoothed time takes a few frames to follow.
  engine.Frame(1.0f / 8);
  EXPECT_EQ(warning->alpha, 0) << "one slow frame is smoothed away";
  // Long enough for the average to reach the new rate, 1000 / 8 = 125.0 ms.
  for (int i = 0; i < 100; ++i) engine.Frame(1.0f / 8);
  EXPECT_EQ(warning->alpha, 1);
  EXPECT_EQ(line->text, "125.0 ms (8 fps)");
  // The checker reads this flag as it updates, so a frame has to run before the label goes off.
  checker->debug = false;
  engine.Frame(1.0f / 8);
  EXPECT_FALSE(line->enabled());
}

TEST_F(ArPartsTest, CameraFocusIsContinuousOnceStartedAndAgainAfterAPause) {
  Load([](Scene& scene) { scene.CreateObject("Camera").AddComponent<CameraBehaviour>(); });
  // Loading the behaviour alone does not change the focus; the camera's start does.
  EXPECT_NE(ARCamera::focusMode(), FocusMode::kContinuousAuto);
  ASSERT_TRUE(ARCamera::Start());
  EXPECT_EQ(ARCamera::focusMode(), FocusMode::kContinuousAuto);
  // Without this change the mode would still be continuous from the start, and the last check
  // would pass even if resuming did nothing.
  ARCamera::SetFocusMode(FocusMode::kFixed);  // a phone drops it over a pause
  ARCamera::Pause(true);
  ARCamera::Pause(false);
  EXPECT_EQ(ARCamera::focusMode(), FocusMode::kContinuousAuto);
}

struct FontCase {
  const char* name;
  int language;
  // In the cases below 0 is a data pack and 3 is bombs.
  int gift;
  bool award;
  int expectedFont;  // language id of the font; -1: left as it was
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontChangerTest : public ArPartsTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontChangerTest, PrizeTextsTakeTheFontTheirPrizeIsWrittenIn) {
  const FontCase& c = GetParam();
  Label* label = nullptr;
  GameController* flow = nullptr;
  const FontSet& fonts = FontSet::Game();
  // Replaces the language SetUp chose, before the text wakes and picks its font.
  ScoreManager::LanID = c.language;
  Load([&](Scene& scene) {
    // Only its fonts and gift are wanted: asleep, it needs no scene around it.
    GameObject& holder = scene.CreateObject("GameController");
    holder.SetActive(false);
    flow = &holder.AddComponent<GameController>();
    flow->SinhalaFont = fonts.SinhalaFont;
    flow->EnglishFont = fonts.EnglishFont;
    flow->TamilFont = fonts.TamilFont;
    flow->ID_Gift = c.gift;
    GameObject& text = scene.CreateObject("RewardTXT");
    // Asleep while it is built, so the changer has its controller and award flag before it first
    // wakes.
    text.SetActive(false);
    label = &text.AddComponent<Label>();
    auto& changer = text.AddComponent<ARInGameFontChanger>();
    changer.gameController = flow;
    changer.isAward = c.award;
  });
  const std::shared_ptr<Font> before = label->font;
  // Waking the text is what applies the font; no frame is run before the check.
  label->gameObject().SetActive(true);
  EXPECT_EQ(label->font, c.expectedFont < 0 ? before : fonts.For(c.expectedFont));
}

// With language 2, gift 0 gives font 1 and gift 3 gives font 2, so the prize decides. The third
// row also has gift 0 but is no award, so it takes font 0 from its language. Language 7 has no
// font, and the label keeps its own.
INSTANTIATE_TEST_SUITE_P(Fonts, FontChangerTest,
                         ::testing::Values(FontCase{"DataPackInTamilIsEnglish", 2, 0, true, 1},
                                           FontCase{"BombsInTamilAreTamil", 2, 3, true, 2},
                                           FontCase{"NotAnAwardFollowsTheLanguage", 0, 0, false, 0},
                                           FontCase{"UnknownLanguageLeavesTheFont", 7, 3, true, -1}),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return info.param.name; });

}  // namespace
}  // namespace brisko
