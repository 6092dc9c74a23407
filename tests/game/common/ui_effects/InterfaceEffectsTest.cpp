/*
 * Builds small canvases, runs them frame by frame and checks what a player would see and could
 * press at given moments. Load has already run one frame when it returns; driver.Step then adds
 * frames of 0.02 s and a delivered press adds two more, so the step counts below have to be read
 * together with those. Results are read back by object path as colours, alpha and active state.
 * Some tests stop Time::timeScale to show that the effects run on real time, and put it back to 1
 * at their end because the value is static and would carry over.
 */
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/ui_effects/AnimAct.h"
#include "game/common/ui_effects/ButtonEffect.h"
#include "game/common/ui_effects/FPSDisplay.h"
#include "game/common/ui_effects/LoadingAnimation.h"
#include "game/common/ui_effects/PanelFade.h"
#include "game/common/ui_effects/ScreenFade.h"
#include "game/common/ui_effects/TextEffect.h"
#include "game/common/ui_effects/ToggleButtonEffect.h"
#include "tests/engine/ui/UiFixture.h"

namespace brisko::testing {
namespace {

// The alpha of 0.8 tells the authored look apart from a finished button fade, which keeps r, g and
// b but ends at alpha 1.
const Color kAuthored{0.2f, 0.6f, 1.0f, 0.8f};

class InterfaceEffects : public UiFixture {
 protected:
  // A panel holding a fading button and a fading switch.
  void LoadPanel() {
    // The listeners count into members of the fixture, so they stay valid after LoadPanel has
    // returned; a counter local to this method would be gone by the first press.
    Load([this](Scene& scene) {
      GameObject& panel = Element(scene, "Panel", {0, 0}, {1080, 1920}).gameObject();
      Button& button = MakeButton(scene, "Play", {0, 300}, clicks, &panel);
      button.gameObject().GetComponent<Image>()->color = kAuthored;
      button.gameObject().AddComponent<ButtonEffect>();

      RectLayout& sw = Element(scene, "Music", {0, -300}, {200, 100}, &panel);
      Image& bg = sw.gameObject().AddComponent<Image>();
      bg.color = kAuthored;
      Toggle& toggle = sw.gameObject().AddComponent<Toggle>();
      toggle.onValueChanged.AddListener([this](bool) { ++switches; });
      Image& fg = Element(scene, "Knob", {0, 0}, {80, 80}, &sw.gameObject()).gameObject().AddComponent<Image>();
      fg.color = kWhite;
      // This effect works on the two images it is pointed at: the background on its own object and
      // the knob on a child. Both are therefore made before it.
      ToggleButtonEffect& effect = sw.gameObject().AddComponent<ToggleButtonEffect>();
      effect.Bgimage = &bg;
      effect.Fgimage = &fg;
    });
  }
  // The path must name an object in the active scene, because the result of Find is dereferenced
  // at once. The two getters below need their components in the same way.
  GameObject& Get(const char* path) { return *SceneManager::ActiveScene()->Find(path); }
  Image& PlayImage() { return *Get("Canvas/Panel/Play").GetComponent<Image>(); }
  Button& PlayButton() { return *Get("Canvas/Panel/Play").GetComponent<Button>(); }

  int clicks = 0;
  int switches = 0;
};

TEST_F(InterfaceEffects, ButtonFadesInAndTakesPressesOnlyAfterHalfASecond) {
  LoadPanel();  // one frame of 0.02 s has run
  EXPECT_FALSE(PlayButton().interactable);
  // Press reports true although the button is locked, so only the click count shows whether the
  // press was taken.
  EXPECT_TRUE(driver.Press("Canvas/Panel/Play"));  // two more frames: still fading
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(PlayImage().color.a, 0);
  EXPECT_LT(PlayImage().color.a, 1);

  // These 25 frames add 0.5 s to the 0.06 s already run, which takes the fade past its half
  // second.
  driver.Step(25);
  EXPECT_EQ(PlayImage().color, (Color{kAuthored.r, kAuthored.g, kAuthored.b, 1}));
  EXPECT_TRUE(PlayButton().interactable);
  EXPECT_TRUE(driver.Press("Canvas/Panel/Play"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceEffects, FadesRunOnRealTimeAndALongFrameEndsThemAtOnce) {
  LoadPanel();
  Time::timeScale = 0;
  // One frame of 0.6 s is longer than the whole fade. The alpha has to stop at exactly 1 instead
  // of running past it, and with the time scale at 0 a fade on scaled time would not have moved.
  engine.Frame(0.6f);
  EXPECT_TRUE(PlayButton().interactable);
  EXPECT_EQ(PlayImage().color.a, 1);
  EXPECT_TRUE(Get("Canvas/Panel/Music").GetComponent<Toggle>()->interactable);
  EXPECT_EQ(Get("Canvas/Panel/Music/Knob").GetComponent<Image>()->color, kWhite);
  Time::timeScale = 1;
}

TEST_F(InterfaceEffects, ButtonHiddenMidFadeStaysLockedWhenShownAgainUntilItsNewFadeEnds) {
  LoadPanel();
  driver.Step(5);
  GameObject& panel = Get("Canvas/Panel");
  // Hiding the parent reaches the effect on the child: the button stays locked and the image's own
  // enabled flag goes off as well.
  panel.SetActive(false);
  EXPECT_FALSE(PlayButton().interactable);
  EXPECT_FALSE(PlayImage().enabled());
  driver.Step();
  panel.SetActive(true);
  // Twenty frames are 0.4 s of the new fade. Had the 0.12 s run before hiding been counted too,
  // the total of 0.52 s would already have unlocked the button.
  driver.Step(20);
  EXPECT_FALSE(PlayButton().interactable);
  EXPECT_TRUE(driver.Press("Canvas/Panel/Play"));
  EXPECT_EQ(clicks, 0);
  driver.Step(10);
  EXPECT_TRUE(PlayButton().interactable);
  // The fade cut short did not become the button's colour.
  EXPECT_EQ(PlayImage().color, (Color{kAuthored.r, kAuthored.g, kAuthored.b, 1}));
  EXPECT_TRUE(driver.Press("Canvas/Panel/Play"));
  EXPECT_EQ(clicks, 1);
}

// A panel with its own button over another button, closed through its fade
// (frames of 0.02 s: ten of them are the fade).
TEST_F(InterfaceEffects, PanelOnItsWayOutLetsPressesThroughAndShownAgainStays) {
  int under = 0;
  int onPanel = 0;
  Load([&](Scene& scene) {
    // This button is made first, so the panel and its Image lie over it. Both buttons share one
    // centre, so a press on either lands on the same point.
    MakeButton(scene, "Under", {0, 0}, under);
    GameObject& panel = Element(scene, "Panel", {0, 0}, {1080, 1920}).gameObject();
    panel.AddComponent<Image>();
    panel.AddComponent<PanelFade>().fadesIn = false;  // only the way out here
    MakeButton(scene, "Close", {0, 0}, onPanel, &panel);
  });
  GameObject& panel = Get("Canvas/Panel");
  const PanelFade& fade = *panel.GetComponent<PanelFade>();
  EXPECT_FALSE(driver.Press("Canvas/Under")) << "covered while the panel is on show";

  PanelFade::Hide(panel);
  ASSERT_TRUE(fade.going());
  EXPECT_FALSE(driver.Press("Canvas/Panel/Close")) << "a panel on its way out takes no presses";
  ASSERT_TRUE(driver.Press("Canvas/Under")) << driver.lastError();
  EXPECT_EQ(under, 1);
  EXPECT_EQ(onPanel, 0);
  EXPECT_TRUE(panel.activeSelf()) << "still fading";
  // The frames run by the presses have moved the fade but not finished it, which takes ten.
  EXPECT_GT(CanvasGroup::EffectiveAlpha(panel), 0);
  EXPECT_LT(CanvasGroup::EffectiveAlpha(panel), 1);
  driver.Step(10);
  EXPECT_FALSE(panel.activeSelf()) << "hidden once the fifth of a second is over";

  // Shown again mid-fade: whole and pressable, and it stays.
  panel.SetActive(true);
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(panel), 1) << "a hidden panel opens whole";
  PanelFade::Hide(panel);
  driver.Step(3);
  // The panel is still active here, three frames into its way out, so calling off the hide cannot
  // depend on a change from inactive to active. The 20 frames that follow are twice the fade, long
  // enough for a hide still pending to show itself.
  panel.SetActive(true);
  driver.Step(20);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(fade.going());
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(panel), 1);
  ASSERT_TRUE(driver.Press("Canvas/Panel/Close")) << driver.lastError();
  EXPECT_EQ(onPanel, 1);
}

TEST_F(InterfaceEffects, SwitchSitsInPlaceWhileShownAndBehindWhileHiddenHoweverOftenItIsToggled) {
  LoadPanel();
  GameObject& music = Get("Canvas/Panel/Music");
  const Vector3 shownAt = music.transform().localPosition();
  EXPECT_EQ(shownAt.z, 0);
  // The remainders vary the gaps: hidden for 0, 1 or 2 frames, then shown for 0 or 1. Round 0
  // hides and shows with no frame between, round 5 waits 2 and then 1. An offset not taken back
  // exactly would add up in the position over the rounds.
  for (int i = 0; i < 7; ++i) {
    Get("Canvas/Panel").SetActive(false);
    driver.Step(i % 3);
    Get("Canvas/Panel").SetActive(true);
    driver.Step(i % 2);
  }
  music.SetActive(false);
  EXPECT_EQ(music.transform().localPosition().z, -ToggleButtonEffect::kHiddenDepth);
  // The object is inactive and its effect is already enabled, so this call must not shift the
  // depth a second time. The position read after showing it proves that.
  music.GetComponent<ToggleButtonEffect>()->SetEnabled(true);
  music.SetActive(true);
  EXPECT_EQ(music.transform().localPosition(), shownAt);
  // The 0.6 s let the switch finish its fade, so that it can take the press.
  driver.Step(30);
  EXPECT_TRUE(driver.Toggle("Canvas/Panel/Music"));
  EXPECT_EQ(switches, 1);

  // Hidden by its effect alone (its object stays active): out of sight and out of reach.
  music.GetComponent<ToggleButtonEffect>()->SetEnabled(false);
  EXPECT_FALSE(driver.Toggle("Canvas/Panel/Music"));
  EXPECT_EQ(switches, 1);
}

TEST_F(InterfaceEffects, SpinnerBlocksInputWhileItTurnsAndShowsOnlyForACallStillRunning) {
  int clicks = 0;
  Load([&](Scene& scene) {
    MakeButton(scene, "Retry", {0, 0}, clicks);
    LoadingAnimation& spinner =
        Element(scene, "Spinner", {0, 400}, {100, 100}).gameObject().AddComponent<LoadingAnimation>();
    spinner.gameObject().AddComponent<Image>();
    // The spinner switches this object off while it is active and on again when hidden. It starts
    // hidden so that the test picks the moment the block begins.
    spinner.eventSystem = scene.Find("EventSystem");
    spinner.gameObject().SetActive(false);
  });
  GameObject& spinner = Get("Canvas/Spinner");
  spinner.SetActive(true);
  EXPECT_FALSE(Get("EventSystem").activeSelf());
  Time::timeScale = 0;
  driver.Step(5);  // 0.1 s of real time
  // Five frames turn it by -50 degrees, 10 a frame. Angles read back from 0 to 360, so that is
  // 310.
  EXPECT_NEAR(spinner.transform().localEulerAngles().z, -50 + 360, 1e-3);
  EXPECT_FALSE(spinner.GetComponent<LoadingAnimation>()->pictureShown()) << "a call this quick shows no spinner";
  EXPECT_TRUE(driver.Press("Canvas/Retry"));
  EXPECT_EQ(clicks, 0);
  // Three frames on top of the first five make 0.16 s, even without those the press ran.
  driver.Step(3);  // past 0.15 s
  EXPECT_TRUE(spinner.GetComponent<LoadingAnimation>()->pictureShown());
  spinner.SetActive(false);
  EXPECT_TRUE(Get("EventSystem").activeSelf());
  EXPECT_TRUE(driver.Press("Canvas/Retry"));
  EXPECT_EQ(clicks, 1);
  Time::timeScale = 1;
}

TEST_F(InterfaceEffects, ScreenFadeClearsInItsTimeAndNeverTakesAPress) {
  int clicks = 0;
  Load([&](Scene& scene) {
    MakeButton(scene, "Play", {0, 0}, clicks);
    RectLayout& veil = Element(scene, "Veil", {0, 0}, {1080, 1920});
    // A raycast target of this size over the button would catch the press, so it is ScreenFade
    // that lets it through.
    veil.gameObject().AddComponent<Image>().raycastTarget = true;
    veil.gameObject().AddComponent<ScreenFade>();
  });
  const ScreenFade& fade = *Get("Canvas/Veil").GetComponent<ScreenFade>();
  EXPECT_GT(fade.alpha(), 0.9f) << "one frame in, the scene is still under the colour";
  EXPECT_TRUE(driver.Press("Canvas/Play"));
  EXPECT_EQ(clicks, 1) << "the veil lets presses through while it fades";
  driver.Step(5);  // 0.16 s: half way
  EXPECT_GT(fade.alpha(), 0.2f);
  EXPECT_LT(fade.alpha(), 0.8f);
  // Ten more frames bring the total to 0.36 s, more than twice the half way mark.
  driver.Step(10);
  EXPECT_EQ(fade.alpha(), 0);
  EXPECT_FALSE(Get("Canvas/Veil").activeSelf()) << "done, it is hidden and draws nothing";
}

TEST_F(InterfaceEffects, ADialogFadesInEachTimeItOpensAndTakesPressesAtOnce) {
  int clicks = 0;
  Load([&](Scene& scene) {
    GameObject& dialog = Element(scene, "Dialog", {0, 0}, {800, 800}).gameObject();
    dialog.AddComponent<PanelFade>();
    MakeButton(scene, "Ok", {0, 0}, clicks, &dialog);
    dialog.SetActive(false);
  });
  GameObject& dialog = Get("Canvas/Dialog");
  const PanelFade& fade = *dialog.GetComponent<PanelFade>();
  Time::timeScale = 0;  // the pause panel opens on a stopped clock
  // The second round begins with a dialog that ended whole, so it shows that opening resets the
  // fade.
  for (int opening = 0; opening < 2; ++opening) {
    dialog.SetActive(true);
    // Read on the button, not the dialog, to show that the group's alpha reaches its children, and
    // before any frame has run, so no flash of the whole dialog can slip in.
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(Get("Canvas/Dialog/Ok")), 0);
    EXPECT_TRUE(driver.Press("Canvas/Dialog/Ok"));  // two frames: part way
    EXPECT_EQ(clicks, opening + 1) << "the fade does not hold presses";
    EXPECT_GT(fade.alpha, 0);
    EXPECT_LT(fade.alpha, 1);
    driver.Step(10);
    EXPECT_EQ(fade.alpha, 1);
    dialog.SetActive(false);
  }
  Time::timeScale = 1;
}

// Both fades on one panel (frames of 0.02 s): closed while it comes in, it
// goes out from the look it has; shown again on its way out, it comes back
// whole and pressable.
TEST_F(InterfaceEffects, ADialogClosedWhileComingInGoesOutFromWhereItStoodAndComesBack) {
  int clicks = 0;
  Load([&](Scene& scene) {
    GameObject& dialog = Element(scene, "Dialog", {0, 0}, {800, 800}).gameObject();
    dialog.AddComponent<PanelFade>();
    MakeButton(scene, "Ok", {0, 0}, clicks, &dialog);
    dialog.SetActive(false);
  });
  GameObject& dialog = Get("Canvas/Dialog");
  const PanelFade& fade = *dialog.GetComponent<PanelFade>();
  dialog.SetActive(true);
  driver.Step(4);
  // fade is a live reference, so the alpha is copied here to have something to compare with once
  // the way out has begun.
  const float comingIn = fade.alpha;
  ASSERT_GT(comingIn, 0);
  ASSERT_LT(comingIn, 1);

  PanelFade::Hide(dialog);
  ASSERT_TRUE(fade.going());
  driver.Step(1);
  EXPECT_GT(fade.alpha, 0);
  EXPECT_LT(fade.alpha, comingIn) << "went out from the look it had, not from whole";
  EXPECT_FALSE(driver.Press("Canvas/Dialog/Ok")) << "a dialog on its way out takes no presses";

  dialog.SetActive(true);
  EXPECT_FALSE(fade.going());
  driver.Step(15);
  EXPECT_TRUE(dialog.activeSelf());
  EXPECT_EQ(fade.alpha, 1);
  ASSERT_TRUE(driver.Press("Canvas/Dialog/Ok")) << driver.lastError();
  EXPECT_EQ(clicks, 1);

  PanelFade::Hide(dialog);
  // Eleven frames are one more than the full fade, enough to hide a dialog that started whole.
  driver.Step(11);
  EXPECT_FALSE(dialog.activeSelf());
  dialog.SetActive(true);
  EXPECT_EQ(fade.alpha, 0) << "opened again, it fades in anew";
}

TEST_F(InterfaceEffects, FadingTextHoldsTransparentThenTurnsBlackAndStops) {
  Load([](Scene& scene) {
    Label& label = Element(scene, "Hint", {0, 0}, {400, 100}).gameObject().AddComponent<Label>();
    label.color = kWhite;
    label.gameObject().AddComponent<TextEffect>();
  });
  Label& label = *Get("Canvas/Hint").GetComponent<Label>();
  // With the frame from loading this is 0.22 s, still inside the transparent hold. The 20 frames
  // below bring it to 0.62 s, when the text is black and the effect has disabled itself.
  driver.Step(10);
  EXPECT_EQ(label.color, kClear);
  driver.Step(20);
  EXPECT_EQ(label.color, kBlack);
  EXPECT_FALSE(Get("Canvas/Hint").GetComponent<TextEffect>()->enabled());
}

TEST_F(InterfaceEffects, AnimActShowsItsSecondChildAndGoesHomeWhenHidden) {
  Load([](Scene& scene) {
    GameObject& act = scene.CreateObject("Act");
    act.AddComponent<AnimAct>().Gap = 7;
    scene.CreateObject("First", &act.transform());
    // Made inactive and after First, since the effect picks the second child by order. Being
    // active after loading is then the effect's doing.
    scene.CreateObject("Second", &act.transform()).SetActive(false);
  });
  GameObject& act = Get("Act");
  AnimAct& anim = *act.GetComponent<AnimAct>();
  EXPECT_TRUE(Get("Act/Second").activeSelf());
  act.transform().SetPosition({3, 4, 5});
  anim.SetEnabled(false);
  EXPECT_FALSE(Get("Act/Second").activeSelf());
  EXPECT_EQ(act.transform().position(), Vector3(0, 0, 0));
  // configureAni stores its argument as the speed, returns Gap and enables the component again,
  // which brings the second child back.
  EXPECT_EQ(anim.configureAni(4), 7);
  EXPECT_EQ(anim.speed, 4);
  EXPECT_TRUE(anim.enabled());
  EXPECT_TRUE(Get("Act/Second").activeSelf());
}

TEST_F(InterfaceEffects, FrameRateLabelShowsTheAverageOverItsInterval) {
  Load([](Scene& scene) {
    Element(scene, "Fps", {0, 0}, {400, 100}).gameObject().AddComponent<Label>().gameObject().AddComponent<FPSDisplay>();
  });
  // Thirty frames of 0.02 s are 0.6 s, and their average is 1 / 0.02 = 50.
  driver.Step(30);
  EXPECT_EQ(*driver.ReadLabel("Canvas/Fps"), "50.00 FPS");
}

}  // namespace
}  // namespace brisko::testing
