/*
 * Lays out the score screen on one canvas and wires its parts together; what happens afterwards is
 * left to the components. Build makes the HiScore controller before the parts whose buttons call
 * it, then stores the finished panels and button groups in its pointers, through which it shows,
 * hides and shares them. The wording of titles and rows comes from ScoreUniCoder when a label is
 * enabled, while the rows' numbers belong to ScoreAnimator. The settings, which may be null, only
 * pass through to the animator.
 */
#include "game/score/scene/ScoreScene.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "game/common/kit/LoadingScreen.h"
#include "game/common/kit/ShareNotice.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/kit/SoundPlayer.h"
#include "game/common/kit/UiKit.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/texts/FontSet.h"
#include "game/score/HiScore.h"
#include "game/score/ScoreAnimator.h"
#include "game/score/ScoreCelebration.h"
#include "game/score/ScoreUniCoder.h"

namespace brisko {

namespace {

constexpr Color kGold{1, 0.82f, 0.3f, 1};
constexpr Color kRowColour{1, 1, 1, 0.1f};

// The evening sky of the runner, darkening upwards.
std::shared_ptr<Texture> Sky() {
  // Painted on the first build and held by this static for the rest of the process, so a later
  // visit to the screen reuses the same texture.
  static const std::shared_ptr<Texture> sky =
      VerticalGradientTexture("ScoreSky", Color{0.45f, 0.18f, 0.4f, 1}, Color{0.05f, 0.05f, 0.22f, 1});
  return sky;
}

// A caption in the player's language (through ScoreUniCoder) on the left of
// a strip, and its number on the right.
Label& AddRow(UiKit& kit, Transform& panel, const char* name, float y, TextKey caption) {
  GameObject& row = kit.AddElement(panel, name, {0.5f, 0.5f}, {0, y}, {940, 170});
  auto& strip = row.AddComponent<Image>();
  strip.color = kRowColour;
  strip.raycastTarget = false;
  Label& words = kit.AddLabel(row.transform(), {.name = "Caption",
                                                .position = {-180, 0},
                                                .size = {540, 140},
                                                .fontSize = 54,
                                                .alignment = TextAnchor::kMiddleLeft});
  // ScoreUniCoder looks for a Label on its own object, so it has to sit on the caption itself and
  // not on the row.
  words.gameObject().AddComponent<ScoreUniCoder>().text = caption;
  // The caller gets the number's label, not the caption's. The "0" stands until ScoreAnimator
  // first writes to it.
  return kit.AddLabel(row.transform(), {.name = "Value",
                                        .position = {250, 0},
                                        .size = {400, 140},
                                        .text = "0",
                                        .fontSize = 84,
                                        .alignment = TextAnchor::kMiddleRight});
}

struct ScorePanelParts {
  GameObject* panel;
  ScoreAnimator* animator;
};

ScorePanelParts AddScorePanel(UiKit& kit, Transform& canvas, const GameSettings* settings) {
  GameObject& panel = kit.AddGroup(canvas, "PanelScore");
  Transform& p = panel.transform();
  Label& title =
      kit.AddLabel(p, {.name = "Title", .position = {0, 720}, .size = {1000, 180}, .fontSize = 100, .color = kGold});
  title.gameObject().AddComponent<ScoreUniCoder>().text = TextKey::kScoreTitle;

  auto& animator = panel.AddComponent<ScoreAnimator>();
  // ScoreAnimator::Awake hands settings to KeepRunEarnings and writes the old bank and best score
  // into labels 2 and 3, so settings and LblAry must both be filled in before it runs.
  animator.settings = settings;
  // The order is the animator's stage order: stage n writes to label n, so swapping two entries
  // would count a value up under the wrong caption. The rows' centres are 200 apart and each is
  // 170 high, which leaves a gap of 30.
  animator.LblAry = {&AddRow(kit, p, "DistanceRow", 440, TextKey::kScoreDistance),
                     &AddRow(kit, p, "CoinsRow", 240, TextKey::kScoreCoins),
                     &AddRow(kit, p, "BalanceRow", 40, TextKey::kScoreBalance),
                     &AddRow(kit, p, "BestRow", -160, TextKey::kScoreBest)};

  // This gold lasts until the celebration runs; ScoreCelebration::Update then sets the colour each
  // frame from a gold of its own.
  Label& banner =
      kit.AddLabel(p, {.name = "NewBest", .position = {0, -350}, .size = {1000, 150}, .fontSize = 80, .color = kGold});
  banner.gameObject().AddComponent<ScoreUniCoder>().text = TextKey::kScoreNewBest;
  // Only the label is switched off, not its object: ScoreUniCoder and the celebration sit on the
  // same object and need it active to do their work.
  banner.SetEnabled(false);
  auto& celebration = banner.gameObject().AddComponent<ScoreCelebration>();
  celebration.banner = &banner;
  // Waits for ScoreAnimator::NextStage, which enables it through p once the fourth stage has
  // ended. That stage is reached only with a new best score.
  celebration.SetEnabled(false);
  animator.p = &celebration;
  return {&panel, &animator};
}

// Replay and skip, the menu, and the two shares, each group hidden while
// the screen is captured.
void AddButtons(UiKit& kit, Transform& canvas, HiScore& screen) {
  // Buttons hang under groups so that one pointer hides a whole set. The handlers hold a reference
  // to screen, so the controller must live as long as the buttons do; both belong to the same
  // scene. Side by side at -250 and 250 with a width of 440, two buttons leave a gap of 60.
  GameObject& play = kit.AddGroup(canvas, "PlayButtons");
  kit.AddButton(play.transform(), {.name = "PlayButton",
                                   .position = {-250, -560},
                                   .size = {440, 150},
                                   .caption = TextKey::kScorePlayAgain,
                                   .onClick = [&screen] { screen.ReplayGame(); }});
  kit.AddButton(play.transform(), {.name = "SkipButton",
                                   .position = {250, -560},
                                   .size = {440, 150},
                                   .caption = TextKey::kScoreSkip,
                                   .onClick = [&screen] { screen.Click_Skip(); }});
  GameObject& menu = kit.AddGroup(canvas, "MenuButtons");
  kit.AddButton(menu.transform(), {.name = "MenuButton",
                                   .position = {0, -730},
                                   .size = {440, 140},
                                   .caption = TextKey::kScoreMenu,
                                   .colour = {0.35f, 0.35f, 0.45f, 1},
                                   .onClick = [&screen] { screen.Click_MainMenu(); }});
  GameObject& share = kit.AddGroup(canvas, "ShareButtons");
  const Color shareColour{0.2f, 0.6f, 0.35f, 1};
  kit.AddButton(share.transform(), {.name = "ShareButton",
                                    .position = {-250, -880},
                                    .size = {440, 120},
                                    .caption = TextKey::kScoreShare,
                                    .colour = shareColour,
                                    .captionSize = 42,
                                    .onClick = [&screen] { screen.ShareScreenPicture(); }});
  kit.AddButton(share.transform(), {.name = "ShareGameButton",
                                    .position = {250, -880},
                                    .size = {440, 120},
                                    .caption = TextKey::kScoreShareGame,
                                    .colour = shareColour,
                                    .captionSize = 42,
                                    .onClick = [&screen] { screen.ShareNative(); }});
  // HiScore::SaveAndShare passes exactly these three groups to the capture as the objects to hide.
  // A button placed straight on the canvas would not be on that list.
  screen.PlayButtonOB = &play;
  screen.MenuButtonOB = &menu;
  screen.ShareButtonOB = &share;
}

// Shown instead of the score when a reward is to be shown first.
GameObject& AddRewardPanel(UiKit& kit, Transform& canvas, HiScore& screen) {
  GameObject& panel = kit.AddPanel(canvas, {.name = "PanelReward", .background = {0.05f, 0.02f, 0.15f, 0.95f}});
  Label& title = kit.AddLabel(
      panel.transform(), {.name = "Title", .position = {0, 300}, .size = {1000, 180}, .fontSize = 90, .color = kGold});
  title.gameObject().AddComponent<ScoreUniCoder>().text = TextKey::kScoreRewardTitle;
  // Click_ShowScore swaps this panel for the score panel through PanelReward and PanelScore, which
  // Build fills in, and clears both reward flags.
  kit.AddButton(panel.transform(), {.name = "ShowScoreButton",
                                    .position = {0, -300},
                                    .caption = TextKey::kScoreShowScore,
                                    .onClick = [&screen] { screen.Click_ShowScore(); }});
  return panel;
}

void Build(Scene& scene, const GameSettings* settings) {
  const FontSet& fonts = FontSet::Game();
  UiKit kit(scene, fonts);
  (void)AddSoundPlayer(scene, SoundBank::Shared(), SceneMusic::kMenu);
  // One portrait page, whole in a landscape window too.
  Transform& canvas = kit.AddCanvas("Canvas", true);
  Image& sky = kit.AddImage(canvas, {.name = "Sky", .picture = Sky()});
  sky.rectLayout()->Stretch();
  // A plain vertical gradient has no shapes to distort, so it may take on the canvas's
  // proportions.
  sky.preserveAspect = false;

  // The controller gets the same fonts as the kit. ScoreUniCoder reads them through
  // HiScore::Instance(), so they have to be set before the labels are enabled.
  auto& screen = scene.CreateObject("HiScore").AddComponent<HiScore>();
  screen.SinhalaFont = fonts.SinhalaFont;
  screen.EnglishFont = fonts.EnglishFont;
  screen.TamilFont = fonts.TamilFont;

  const ScorePanelParts score = AddScorePanel(kit, canvas, settings);
  screen.PanelScore = score.panel;
  AddButtons(kit, canvas, screen);
  screen.PanelReward = &AddRewardPanel(kit, canvas, screen);
  screen.PanelLoading = &AddLoadingScreen(kit, canvas, "PanelLoading");
  AddShareNotice(kit, canvas);
}

}  // namespace

void BuildScoreScene(Scene& scene) { Build(scene, nullptr); }

void RegisterScoreScene(SceneManager& scenes, const GameSettings* settings) {
  // The builder keeps the pointer, not a copy of the settings, so they must outlive the
  // registration; they are read when the scene is built and its components run.
  scenes.Register(ToInt(SceneIndex::kScoreScreen), "ScoreScreen", [settings](Scene& scene) { Build(scene, settings); });
}

}  // namespace brisko
