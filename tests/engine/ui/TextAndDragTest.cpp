/*
 * Checks text entry, dragging, touch phases, key states and scrolling, all fed through queued
 * input. The driver or the test queues events, stepped frames turn them into state and callbacks,
 * and the test then reads the field, the recorded events or the rectangles on the screen. Input is
 * seen per frame, so how many frames are stepped between events is part of what is tested.
 * Positions are in pixels, which equal canvas units on the fixture's screen.
 */
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace brisko::testing {
namespace {

struct FieldCase {
  const char* name;
  InputField::ContentType type;
  // 0 means no limit: the "standard" case keeps all 7 characters.
  int limit;
  const char* typed;
  // What the field stores, while `shown` is what its label displays. The two differ for a PIN.
  const char* text;
  const char* shown;
};
// Test names print as the case's name, not its bytes.
inline void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }


class TypingIntoAField : public UiFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(TypingIntoAField, KeepsWhatTheFieldAllows) {
  const FieldCase& c = GetParam();
  std::vector<std::string> ended;
  Load([&](Scene& scene) {
    RectLayout& rect = Element(scene, "Number", {0, 0}, {600, 100});
    rect.gameObject().AddComponent<Image>();
    InputField& field = rect.gameObject().AddComponent<InputField>();
    field.contentType = c.type;
    field.characterLimit = c.limit;
    field.textComponent =
        &Element(scene, "Text", {0, 0}, {600, 100}, &rect.gameObject()).gameObject().AddComponent<Label>();
    // The label is as large as the field. Switched off as a target, it leaves the press to the
    // field's own image.
    field.textComponent->raycastTarget = false;
    field.onEndEdit.AddListener([&ended](const std::string& text) { ended.push_back(text); });
  });
  ASSERT_TRUE(driver.Type("Canvas/Number", c.typed)) << driver.lastError();
  InputField& field = *SceneManager::ActiveScene()->Find("Canvas/Number")->GetComponent<InputField>();
  EXPECT_EQ(field.text(), c.text);
  EXPECT_EQ(*driver.ReadLabel("Canvas/Number"), c.shown);
  EXPECT_FALSE(field.isFocused());
  // Type closes the edit by default, so the listener must have been called once, with the final
  // text.
  EXPECT_EQ(ended, std::vector<std::string>{c.text});
}

// In "digitsOnly" the letter and the minus sign are dropped, turning 07a7-12 into 07712. "limit"
// keeps the first 10 of 13 digits. In "backspace" the \b removes the d, so ab is left before c
// arrives. "pinHidden" cuts to 4 digits and shows a star for each. "legacyBytes" expects bytes
// outside ASCII to come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingIntoAField,
    ::testing::Values(
        FieldCase{"standard", InputField::ContentType::kStandard, 0, "Nimal 7", "Nimal 7", "Nimal 7"},
        FieldCase{"digitsOnly", InputField::ContentType::kIntegerNumber, 0, "07a7-12", "07712", "07712"},
        FieldCase{"limit", InputField::ContentType::kIntegerNumber, 10, "0771234567890", "0771234567", "0771234567"},
        FieldCase{"backspace", InputField::ContentType::kStandard, 0, "abd\bc", "abc", "abc"},
        FieldCase{"pinHidden", InputField::ContentType::kPin, 4, "12345", "1234", "****"},
        FieldCase{"legacyBytes", InputField::ContentType::kStandard, 0, "\xc2\xa9x", "\xc2\xa9x", "\xc2\xa9x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, PressElsewhereEndsTheEdit) {
  int ends = 0;
  int clicks = 0;
  Load([&](Scene& scene) {
    RectLayout& rect = Element(scene, "Name", {0, 300}, {600, 100});
    rect.gameObject().AddComponent<Image>();
    rect.gameObject().AddComponent<InputField>().onEndEdit.AddListener([&ends](const std::string&) { ++ends; });
    MakeButton(scene, "Ok", {0, -300}, clicks);
  });
  // The last argument, false, leaves the edit open, so no end has been reported yet.
  ASSERT_TRUE(driver.Type("Canvas/Name", "Kamal", false));
  EXPECT_EQ(ends, 0);
  ASSERT_TRUE(driver.Press("Canvas/Ok"));
  // One press on Ok does both: it ends the edit in the other field and clicks the button.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(SceneManager::ActiveScene()->Find("Canvas/Name")->GetComponent<InputField>()->text(), "Kamal");
}

// The wheel's key: follows the finger, and on release checks whether it is over the lock.
class DraggedKey : public Component, public DragHandler {
 public:
  // Has to be set before a drag ends, because OnEndDrag dereferences it.
  RectLayout* lock = nullptr;
  std::vector<std::string> events;
  // Position at the start of the drag; OnEndDrag puts the key back there wherever it was dropped.
  Vector3 start{0, 0, 0};
  bool inLock = false;

  void OnBeginDrag(const PointerEventData&) override {
    events.push_back("begin");
    start = transform().position();
  }
  void OnDrag(const PointerEventData& e) override {
    // Records a run of drag calls as one entry, so the log does not depend on the number of steps.
    // back() needs a non-empty list, which holds because OnBeginDrag has added "begin" first.
    if (events.back() != "drag") events.push_back("drag");
    // The pointer's pixel position is used directly as the key's position, and the depth is kept.
    transform().SetPosition({e.position.x, e.position.y, start.z});
  }
  void OnEndDrag(const PointerEventData& e) override {
    events.push_back("end");
    // Tests the pointer's position, not the key's rectangle.
    inLock = ScreenPointInRectangle(*lock, e.position);
    transform().SetPosition(start);
  }
};

TEST_F(UiFixture, DragMovesTheKeyAndEndsOverTheLock) {
  Load([&](Scene& scene) {
    RectLayout& key = Element(scene, "Key", {-300, 0}, {100, 100});
    key.gameObject().AddComponent<Image>();
    RectLayout& lock = Element(scene, "Lock", {300, 200}, {150, 150});
    lock.gameObject().AddComponent<Image>().raycastTarget = false;
    key.gameObject().AddComponent<DraggedKey>().lock = &lock;
  });
  Scene& scene = *SceneManager::ActiveScene();
  DraggedKey& key = *scene.Find("Canvas/Key")->GetComponent<DraggedKey>();
  const Vector2 lockCentre = *driver.ScreenCenter("Canvas/Lock");

  ASSERT_TRUE(driver.Drag("Canvas/Key", lockCentre, 8)) << driver.lastError();
  EXPECT_EQ(key.events, (std::vector<std::string>{"begin", "drag", "end"}));
  EXPECT_TRUE(key.inLock);
  // The key is back at its start: 540 for the middle of the screen less 300.
  EXPECT_EQ(*driver.ScreenCenter("Canvas/Key"), Vector2(540 - 300, 960));

  key.events.clear();
  // The lock is 150 high, so a point 300 above its centre is far beyond its half height of 75.
  ASSERT_TRUE(driver.Drag("Canvas/Key", lockCentre + Vector2(0, 300), 8));
  EXPECT_FALSE(key.inLock);
}

TEST_F(UiFixture, SwipeFeedsTouchPhasesFrameByFrame) {
  struct PhaseLog : Component {
    std::vector<std::string>* out = nullptr;
    void Update() override {
      // A frame without a touch is logged as "-", so idle frames show up in the sequence too.
      if (Input::touchCount() == 0) {
        out->push_back("-");
        return;
      }
      const Touch t = Input::GetTouch(0);
      // Indexed by the phase's number, so the order must match the enumerators of the phase type.
      static const char* names[] = {"B", "M", "S", "E", "C"};
      out->push_back(names[static_cast<int>(t.phase)]);
    }
  };
  std::vector<std::string> phases;
  Load([&](Scene& scene) { scene.CreateObject("Log").AddComponent<PhaseLog>().out = &phases; });
  // Load has already stepped a frame, which left an entry in the log.
  phases.clear();
  driver.Swipe({500, 500}, {500, 800}, 3);
  driver.Step();
  EXPECT_EQ(phases, (std::vector<std::string>{"B", "M", "M", "M", "E", "-"}));

  // Events queued in one gap between frames keep their phases, one frame each.
  phases.clear();
  Input::QueueTouchDown({10, 10});
  Input::QueueTouchMove({20, 10});
  // Two moves queued in a row come out as a single M, so the four events fill three frames and the
  // fourth step is idle.
  Input::QueueTouchMove({30, 10});
  Input::QueueTouchUp({30, 10});
  driver.Step(4);
  EXPECT_EQ(phases, (std::vector<std::string>{"B", "M", "E", "-"}));
}

TEST_F(UiFixture, KeysPressedBetweenFramesAreBothDownAndUp) {
  Load([](Scene&) {});
  Input::QueueKey(KeyCode::kR, true);
  Input::QueueKey(KeyCode::kR, false);
  // Both changes fall into one frame: down and up are each reported, while GetKey tells the state
  // at the end, which is released.
  driver.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::kR));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::kR));
  EXPECT_FALSE(Input::GetKey(KeyCode::kR));
  // Down and up last for a single frame and must be gone after the next step.
  driver.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::kR));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::kR));

  Input::QueueKey(KeyCode::kEscape, true);
  driver.Step();
  // In the second frame the key is still held, but the down signal has passed.
  driver.Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::kEscape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::kEscape));
}

TEST_F(UiFixture, ScrollViewDragsItsContentWithinItsEdges) {
  Load([&](Scene& scene) {
    RectLayout& view = Element(scene, "Board", {0, 0}, {600, 400});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask>();
    RectLayout& content = Element(scene, "Rows", {0, 0}, {600, 1400}, &view.gameObject());
    // Anchor and pivot at the top centre make position 0 align the top of the content with the top
    // of the view. With 1400 units of rows in a view of 400, 1000 are left to scroll.
    content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
    content.SetAnchoredPosition({0, 0});
    ScrollView& scroll = view.gameObject().AddComponent<ScrollView>();
    scroll.content = &content;
  });
  ScrollView& scroll = *SceneManager::ActiveScene()->Find("Canvas/Board")->GetComponent<ScrollView>();
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1);  // top shown

  // Drag up by 500 px: the content follows.
  driver.Swipe({540, 900}, {540, 1400}, 10);
  const ScreenRect rows = scroll.content->GetScreenRect();
  // The top starts at the view's upper edge, 960 + 200, and rises by the 500 dragged. Having used
  // 500 of 1000, the normalized position falls from 1 to 0.5.
  EXPECT_FLOAT_EQ(rows.yMax(), 960 + 200 + 500);
  EXPECT_NEAR(scroll.normalizedPosition().y, 0.5f, 1e-4);

  // Drag far past the end: it stops with its bottom edge at the view's bottom.
  driver.Swipe({540, 800}, {540, 1900}, 10);
  // The swipe asks for 1100 but only 500 are left, so the content stops with its bottom at 760,
  // the lower edge of the view.
  EXPECT_FLOAT_EQ(scroll.content->GetScreenRect().y, 960 - 200);
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0);
}

}  // namespace
}  // namespace brisko::testing
