/*
 * Checks where interface elements land on the screen, which points hit them and in what order they
 * are drawn. Each test builds its elements through the fixture's Load and then finds them again by
 * path in the active scene. The expected pixels follow from anchors, pivots and canvas scale, with
 * y growing upwards from the bottom edge.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace brisko::testing {
namespace {

struct PointCase {
  Vector2 point;
  bool inside;
};

TEST_F(UiFixture, ScreenPointInRectangleCountsTheEdgesAndFollowsTheCanvasScale) {
  // A 540 x 960 screen: half a pixel per canvas unit.
  Screen::width = 540;
  // Set before Load, because the frame that Load steps lays out the canvas for this size.
  Screen::height = 960;
  Load([&](Scene& scene) {
    RectLayout& rect = Element(scene, "Box", {0, 0}, {200, 100});
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.SetAnchoredPosition({100, 100});
  });
  const RectLayout& box = *SceneManager::ActiveScene()->Find("Canvas/Box")->GetComponent<RectLayout>();
  // Half of position (100, 100) and size (200, 100), so the box spans x 50 to 150 and y 50 to 100.
  // The corner (150, 100) still counts as inside.
  EXPECT_EQ(box.GetScreenRect(), (ScreenRect{50, 50, 100, 50}));
  for (const PointCase& c :
       {PointCase{{50, 50}, true}, PointCase{{150, 100}, true}, PointCase{{100, 75}, true},
        PointCase{{49.9f, 75}, false}, PointCase{{100, 100.1f}, false}, PointCase{{151, 60}, false}}) {
    EXPECT_EQ(ScreenPointInRectangle(box, c.point), c.inside) << c.point.x << "," << c.point.y;
  }
}

TEST_F(UiFixture, RotatedElementIsHitOnItsTurnedShape) {
  Load([&](Scene& scene) {
    RectLayout& bar = Element(scene, "Bar", {0, 0}, {400, 40});
    bar.transform().SetLocalEulerAngles({0, 0, 90});
  });
  const RectLayout& bar = *SceneManager::ActiveScene()->Find("Canvas/Bar")->GetComponent<RectLayout>();
  // After the quarter turn the bar is 40 wide and 400 high around (540, 960). A point 150 above
  // the centre is within the half length of 200; one 150 to the right is beyond the half width of
  // 20.
  EXPECT_TRUE(ScreenPointInRectangle(bar, {540, 960 + 150}));
  EXPECT_FALSE(ScreenPointInRectangle(bar, {540 + 150, 960}));
}

TEST_F(UiFixture, AnchoredElementsKeepTheirPlaceWhenTheScreenChanges) {
  Load([&](Scene& scene) {
    RectLayout& top = Element(scene, "TopBar", {0, 0}, {0, 100});
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.SetAnchoredPosition({0, -20});
    Element(scene, "Middle", {0, 0}, {100, 100});
  });
  Screen::height = 2400;  // a taller phone, same width: canvas height grows
  // With 0 the width alone sets the scale. It stays 1080, so a unit remains one pixel and the
  // canvas becomes 2400 units high.
  canvas->matchWidthOrHeight = 0;
  driver.Step();
  const RectLayout& top = *SceneManager::ActiveScene()->Find("Canvas/TopBar")->GetComponent<RectLayout>();
  // The anchors span the full width and the size adds 0 to it, giving 1080. The top edge lies 20
  // below 2400, and the height of 100 puts the bottom at 2280.
  EXPECT_EQ(top.GetScreenRect(), (ScreenRect{0, 2400 - 120, 1080, 100}));
  EXPECT_EQ(*driver.ScreenCenter("Canvas/Middle"), Vector2(540, 1200));
  EXPECT_EQ(top.anchoredPosition(), Vector2(0, -20));
}

TEST_F(UiFixture, DrawListRunsParentsFirstAndAppliesGroupAlpha) {
  Load([&](Scene& scene) {
    RectLayout& panel = Element(scene, "Panel", {0, 0}, {800, 800});
    panel.gameObject().AddComponent<Image>();
    panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Element(scene, "Icon", {0, 0}, {100, 100}, &panel.gameObject()).gameObject().AddComponent<Image>();
    Element(scene, "Over", {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
  });
  const auto& items = SceneManager::ActiveScene()->System<UiSystem>().BuildDrawList();
  // Stops here on a wrong count, as the lines below index the list.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].graphic->gameObject().name(), "Panel");
  EXPECT_EQ(items[1].graphic->gameObject().name(), "Icon");
  EXPECT_EQ(items[2].graphic->gameObject().name(), "Over");
  // Icon has no group of its own and takes the 0.5 from its parent Panel, while Over stands
  // outside that group.
  EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);
  EXPECT_FLOAT_EQ(items[2].alpha, 1);
}

}  // namespace
}  // namespace brisko::testing
