/*
 * Checks that a press sent through the driver reaches the topmost widget that takes it, and that
 * covered, hidden or disabled widgets behave as they should. Tests build buttons or a toggle with
 * the fixture, press them by path, and compare click counters that the listeners raise. The
 * driver's result and the counters are checked apart: a press may be sent and yet cause no click.
 * Lambdas hold references to locals of the test, which is why those are declared before Load.
 */
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace brisko::testing {
namespace {

// Two buttons at the same place; "Front" is drawn over "Back".
struct PressCase {
  const char* name;
  // Runs at the end of the scene builder, when both buttons and the group exist.
  std::function<void(Scene&)> change;
  // Expected result of the press on Front. It is true as well for a widget that takes the press
  // but is not interactable.
  bool pressSent;
  int frontClicks;
  // Compared only when `pressSent` is false, as Back is not pressed otherwise.
  int backClicks;
};
// Test names print as the case's name, not its bytes.
inline void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }


class PressThroughInput : public UiFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressThroughInput, GoesToTheTopmostWidgetThatTakesIt) {
  const PressCase& c = GetParam();
  int front = 0, back = 0;
  Load([&](Scene& scene) {
    MakeButton(scene, "Back", {0, 0}, back);
    // Group spans the whole canvas but has no graphic, so it does not cover Back by itself.
    GameObject& group = Element(scene, "Group", {0, 0}, {1080, 1920}).gameObject();
    MakeButton(scene, "Front", {0, 0}, front, &group);
    c.change(scene);
  });

  driver.Step();  // let a change made in the builder settle
  EXPECT_EQ(driver.Press("Canvas/Group/Front"), c.pressSent) << driver.lastError();
  EXPECT_EQ(front, c.frontClicks);
  // Whatever the front does, a press at the back's place reaches it only if nothing is over it.
  if (!c.pressSent) {
    // Both buttons share one centre, so this press falls on the spot where Front did not take it.
    driver.Press("Canvas/Back");
    EXPECT_EQ(back, c.backClicks);
  }
}

// The cases fall into two kinds. A Front or group that is merely not interactable still takes the
// press, so it is sent, nothing is clicked and Back gets nothing. A Front that is hidden, no
// raycast target, in a group that lets presses through or behind the viewer is no target at all,
// so Back gets the click.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressThroughInput,
    ::testing::Values(
        PressCase{"plain", [](Scene&) {}, true, 1, 0},
        PressCase{"notInteractable",
                  [](Scene& s) { s.Find("Canvas/Group/Front")->GetComponent<Button>()->interactable = false; }, true, 0,
                  0},
        PressCase{"groupNotInteractable",
                  [](Scene& s) { s.Find("Canvas/Group")->AddComponent<CanvasGroup>().interactable = false; }, true, 0, 0},
        PressCase{"groupLetsPressesThrough",
                  [](Scene& s) { s.Find("Canvas/Group")->AddComponent<CanvasGroup>().blocksRaycasts = false; }, false,
                  0, 1},
        PressCase{"imageNotATarget",
                  [](Scene& s) { s.Find("Canvas/Group/Front")->GetComponent<Image>()->raycastTarget = false; }, false,
                  0, 1},
        PressCase{"hidden", [](Scene& s) { s.Find("Canvas/Group/Front")->SetActive(false); }, false, 0, 1},
        PressCase{"pushedBehindTheViewer",
                  [](Scene& s) {
                    // Only the depth changes; x and y stay at Back's place.
                    s.Find("Canvas/Group/Front")->transform().SetLocalPosition({0, 0, -3000});
                  },
                  false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, CoveredButtonIsNotPressedAndTheDriverSaysWhy) {
  int back = 0, front = 0;
  Load([&](Scene& scene) {
    MakeButton(scene, "Back", {0, 0}, back);
    // The buttons are 200 wide, so Front spans x -50 to 150 and lies over Back's centre at 0,
    // where the driver presses. Back's left edge stays uncovered, which does not help.
    MakeButton(scene, "Front", {50, 0}, front);
  });
  EXPECT_FALSE(driver.Press("Canvas/Back"));
  EXPECT_NE(driver.lastError().find("covered by Canvas/Front"), std::string::npos) << driver.lastError();
  EXPECT_FALSE(driver.Press("Missing"));
  EXPECT_EQ(back + front, 0);
}

TEST_F(UiFixture, NoInputWhileTheEventSystemIsOff) {
  int clicks = 0;
  Load([&](Scene& scene) { MakeButton(scene, "Button", {0, 0}, clicks); });
  SceneManager::ActiveScene()->Find("EventSystem")->SetActive(false);
  // The press counts as sent because nothing covers the button, but without an active event system
  // no click is delivered.
  EXPECT_TRUE(driver.Press("Canvas/Button"));
  EXPECT_EQ(clicks, 0);
  SceneManager::ActiveScene()->Find("EventSystem")->SetActive(true);
  EXPECT_TRUE(driver.Press("Canvas/Button"));
  // Exactly 1: the press made while the event system was off must not be delivered later.
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ReleaseOffTheButtonIsNoClick) {
  int clicks = 0;
  Load([&](Scene& scene) { MakeButton(scene, "Button", {0, 0}, clicks); });
  const Vector2 centre = *driver.ScreenCenter("Canvas/Button");
  Input::QueueTouchDown(centre);
  // A frame between down and up lets the button enter its pressed state, which is checked next.
  driver.Step();
  EXPECT_TRUE(SceneManager::ActiveScene()->Find("Canvas/Button")->GetComponent<Button>()->isPressed());
  // The button reaches 100 to each side of its centre, so 400 to the right is well off it.
  Input::QueueTouchUp(centre + Vector2(400, 0));
  driver.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(SceneManager::ActiveScene()->Find("Canvas/Button")->GetComponent<Button>()->isPressed());
}

TEST_F(UiFixture, ButtonHiddenByItsOwnClickDoesNotBreakDelivery) {
  int clicks = 0;
  Load([&](Scene& scene) {
    Button& button = MakeButton(scene, "Button", {0, 0}, clicks);
    // Hides the button while its click is still being delivered. The reference stays good because
    // the scene owns the button, not this builder.
    button.onClick.AddListener([&button] { button.gameObject().SetActive(false); });
  });
  EXPECT_TRUE(driver.Press("Canvas/Button"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(driver.Press("Canvas/Button"));
}

TEST_F(UiFixture, ToggleFlipsOnPressAndTellsItsListeners) {
  std::vector<bool> heard;
  Load([&](Scene& scene) {
    RectLayout& rect = Element(scene, "Sound", {0, 0}, {100, 100});
    rect.gameObject().AddComponent<Image>();
    Toggle& toggle = rect.gameObject().AddComponent<Toggle>();
    RectLayout& mark = Element(scene, "Check", {0, 0}, {50, 50}, &rect.gameObject());
    toggle.checkmark = &mark.gameObject().AddComponent<Image>();
    // Starts switched on without a notification and before the listener is added, so `heard`
    // records the presses alone.
    toggle.SetIsOnWithoutNotify(true);
    toggle.onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
  });
  Toggle& toggle = *SceneManager::ActiveScene()->Find("Canvas/Sound")->GetComponent<Toggle>();
  // The checkmark is still shown and lies over the toggle's centre. The press has to count for the
  // toggle although its child is on top.
  EXPECT_TRUE(driver.Toggle("Canvas/Sound"));
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(toggle.checkmark->enabled());
  // The checkmark is hidden, so a press at its place lands on the toggle itself.
  EXPECT_TRUE(driver.Toggle("Canvas/Sound"));
  EXPECT_TRUE(toggle.isOn());
  toggle.interactable = false;
  // The press is sent but changes nothing, so `heard` gets no third entry.
  EXPECT_TRUE(driver.Toggle("Canvas/Sound"));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace brisko::testing
