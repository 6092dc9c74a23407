// What a player sees: sky and fog per theme, labels, widget states and the
// interface after a resize, checked on real frames with tolerant regions.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/window/AppWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/desktop/WindowFixture.h"

namespace brisko::testing {
namespace {

Color Rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Applies its fog just before its camera draws, as a camera's own fog does.
class FogHook : public Component {
 public:
  FogSettings fog;
  void OnPreRender() override {
    mSaved = RenderSettings::fog;
    RenderSettings::fog = fog;
  }
  void OnPostRender() override { RenderSettings::fog = mSaved; }

 private:
  FogSettings mSaved;
};

struct Theme {
  Color sky;
  float fogStart, fogEnd;
  Color fog;
};

// A camera 3 units above a long ground strip, looking down the strip, with
// a box for a character and the theme's sky and fog.
void BuildLandscape(Scene& scene, const Theme& theme) {
  GameObject& cameraObject = scene.CreateObject("Camera");
  cameraObject.transform().SetPosition({0, 3, -10});
  cameraObject.AddComponent<Camera>();
  FogHook& hook = cameraObject.AddComponent<FogHook>();
  hook.fog.enabled = true;
  hook.fog.startDistance = theme.fogStart;
  hook.fog.endDistance = theme.fogEnd;
  hook.fog.color = theme.fog;

  auto sky = std::make_shared<Material>("Sky", ShaderKind::kSky, theme.sky);
  sky->SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1});  // neutral: the sky as authored
  RenderSettings::skybox = sky;

  GameObject& ground = scene.CreateObject("Ground");
  ground.transform().SetPosition({0, 0, 140});
  auto& groundRenderer = ground.AddComponent<MeshRenderer>();
  groundRenderer.mesh = MakeBoxMesh({30, 0.2f, 300});
  groundRenderer.material = std::make_shared<Material>("Ground", ShaderKind::kUnlit, Color{0.3f, 0.6f, 0.2f, 1});

  GameObject& character = scene.CreateObject("Character");
  character.transform().SetPosition({0, 1, 0});
  auto& body = character.AddComponent<MeshRenderer>();
  body.mesh = MakeBoxMesh({1, 2, 1});
  body.material = std::make_shared<Material>("Body", ShaderKind::kUnlit, Color{0.9f, 0.1f, 0.1f, 1});
}

class RenderTest : public WindowFixture {};

TEST_F(RenderTest, SkyAndFogFollowTheTheme) {
  // Two mist themes: a clear blue day and a dark night fog close in.
  const Theme day{Rgb255(110, 170, 240), 35, 40, Rgb255(120, 188, 255)};
  const Theme night{Rgb255(10, 10, 40), 1, 30, Rgb255(20, 20, 66)};
  FramePixels frames[2];
  for (int i = 0; i < 2; ++i) {
    const Theme theme = i == 0 ? day : night;
    ASSERT_TRUE(Open([theme](Scene& s) { BuildLandscape(s, theme); }));
    Step(2);
    frames[i] = Capture();
    mSession.reset();
    mEngine.reset();
    ASSERT_EQ(frames[i].width, 540);
  }
  const float h = 960;
  const ScreenRect skyBand{0, h * 0.85f, 540, h * 0.1f};
  // The ground beyond 40 units (both fogs' end) lies just below the horizon.
  const ScreenRect farGround{220, h / 2 - 45, 100, 25};
  // The character stands close to the camera, below the horizon.
  const ScreenRect character{250, 250, 40, 120};

  EXPECT_LT(ColorDistance(frames[0].Mean(skyBand), day.sky), 0.06f);
  EXPECT_LT(ColorDistance(frames[1].Mean(skyBand), night.sky), 0.06f);
  EXPECT_LT(ColorDistance(frames[0].Mean(farGround), day.fog), 0.06f);
  EXPECT_LT(ColorDistance(frames[1].Mean(farGround), night.fog), 0.06f);
  // Day fog starts at 35: the character, 10 units away, keeps its red.
  EXPECT_LT(ColorDistance(frames[0].Mean(character), {0.9f, 0.1f, 0.1f, 1}), 0.08f);
  // Night fog starts at 1: the same character is a third of the way into it.
  const Color nightBody = frames[1].Mean(character);
  EXPECT_GT(ColorDistance(nightBody, {0.9f, 0.1f, 0.1f, 1}), 0.15f);
  EXPECT_GT(nightBody.r, nightBody.b);
}

TEST_F(RenderTest, SkyTintDimsTheSky) {
  const Theme day{Rgb255(110, 170, 240), 35, 40, Rgb255(120, 188, 255)};
  ASSERT_TRUE(Open([day](Scene& s) { BuildLandscape(s, day); }));
  const ScreenRect skyBand{0, 960 * 0.85f, 540, 96};
  const Color neutral = Capture().Mean(skyBand);
  RenderSettings::skybox->SetColor("_Tint", {0.25f, 0.25f, 0.25f, 1});
  const Color dimmed = Capture().Mean(skyBand);
  EXPECT_NEAR(dimmed.b, neutral.b / 2, 0.03f);
  RenderSettings::skybox->SetColor("_Tint", {0, 0, 0, 0});
  EXPECT_LT(Capture().Mean(skyBand).b, 0.02f);
}

// A canvas over a solid background, with one widget object the test fills in.
GameObject& BuildCanvas(Scene& scene) {
  GameObject& cameraObject = scene.CreateObject("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.clearFlags = Camera::Clear::kSolidColor;
  camera.backgroundColor = {0.1f, 0.1f, 0.3f, 1};
  scene.CreateObject("EventSystem").AddComponent<EventSystem>();
  GameObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  GameObject& widget = scene.CreateObject("Widget", &canvasObject.transform());
  widget.AddComponent<RectLayout>().Set({0.5f, 0.5f}, {0, 0}, {800, 200});
  return widget;
}

ScreenRect WidgetRect(Scene& scene) { return scene.Find("Canvas/Widget")->GetComponent<RectLayout>()->GetScreenRect(); }

TEST_F(RenderTest, LabelDrawsGlyphsOnlyInsideItsRectangle) {
  Label* label = nullptr;
  ASSERT_TRUE(Open([&label](Scene& s) {
    label = &BuildCanvas(s).AddComponent<Label>();
    label->color = kWhite;
    label->fontSize = 90;
  }));
  const FramePixels empty = Capture();
  label->text = "Score 1234 \xe9";  // Latin-1 e acute: drawn through the font's map
  const FramePixels written = Capture();
  const ScreenRect rect = WidgetRect(*mEngine->scenes().active());
  EXPECT_GT(written.CountDifferent(empty, rect, 0.3f), 500);
  EXPECT_GT(written.BrightnessSpread(rect), 0.5f);
  // Nothing outside the label changes.
  const ScreenRect above{0, rect.yMax() + 4, 540, 960 - rect.yMax() - 4};
  EXPECT_EQ(written.CountDifferent(empty, above, 0.05f), 0);

  // Alpha fades the text: at 0.25 the glyphs are much closer to the background.
  label->color = {1, 1, 1, 0.25f};
  const FramePixels faded = Capture();
  EXPECT_LT(faded.Mean(rect).r, written.Mean(rect).r);
  EXPECT_GT(faded.Mean(rect).r, empty.Mean(rect).r);
}

TEST_F(RenderTest, ButtonStatesLookDifferent) {
  Button* button = nullptr;
  ASSERT_TRUE(Open([&button](Scene& s) {
    GameObject& widget = BuildCanvas(s);
    widget.AddComponent<Image>().color = {0.2f, 0.8f, 0.3f, 1};
    button = &widget.AddComponent<Button>();
    GameObject& caption = s.CreateObject("Caption", &widget.transform());
    caption.AddComponent<RectLayout>().Set({0.5f, 0.5f}, {0, 0}, {200, 200});
    caption.AddComponent<Image>().color = kWhite;  // an icon, drawn inside the button
  }));
  const ScreenRect rect = WidgetRect(*mEngine->scenes().active());
  // Beside the icon, and on it.
  const ScreenRect face{rect.x + 10, rect.y + 10, 60, rect.height - 20};
  const ScreenRect icon{rect.center().x - 20, rect.center().y - 20, 40, 40};
  const FramePixels normal = Capture();
  const Color interactive = normal.Mean(face);
  EXPECT_LT(ColorDistance(interactive, {0.2f, 0.8f, 0.3f, 1}), 0.03f);

  // Held down: darker; the icon stays as it is.
  Input::QueueTouchDown(rect.center());
  const FramePixels held = Capture();
  Input::QueueTouchUp(rect.center());
  Step(2);
  EXPECT_GT(ColorDistance(held.Mean(face), interactive), 0.2f);
  EXPECT_LT(held.Mean(face).g, interactive.g);
  EXPECT_LT(ColorDistance(held.Mean(icon), kWhite), 0.03f);

  // Disabled: mostly grey, dim, half clear over the dark blue background,
  // and its icon faded with it.
  button->interactable = false;
  const FramePixels off = Capture();
  const Color disabled = off.Mean(face);
  EXPECT_GT(ColorDistance(disabled, interactive), 0.3f);
  EXPECT_LT(disabled.g - disabled.r, (interactive.g - interactive.r) * 0.5f) << "still green";
  EXPECT_LT(off.Mean(icon).r, 0.7f) << "the icon looks pressable";
}

// A white label on a white screen, which the test makes readable one aid at a time.
Label& BuildWhiteOnWhite(Scene& scene) {
  GameObject& widget = BuildCanvas(scene);
  scene.Find("Camera")->GetComponent<Camera>()->backgroundColor = kWhite;
  widget.GetComponent<RectLayout>()->Set({0.5f, 0.5f}, {0, 0}, {800, 300});
  auto& label = widget.AddComponent<Label>();
  label.color = kWhite;
  label.fontSize = 160;
  label.text = "88";
  return label;
}

TEST_F(RenderTest, OutlineShadowAndPlateMakeTextReadableOnItsOwnColour) {
  Label* label = nullptr;
  ASSERT_TRUE(Open([&label](Scene& s) { label = &BuildWhiteOnWhite(s); }));
  const ScreenRect rect = WidgetRect(*mEngine->scenes().active());
  // The label's left end, well left of its two centred digits.
  const ScreenRect besideWords{rect.x + 4, rect.y + 4, 40, rect.height - 8};
  EXPECT_LT(Capture().BrightnessSpread(rect), 0.02f) << "white on white should not show";

  struct Case {
    const char* name;
    std::function<void(Label&)> aid;
  };
  const Case cases[] = {
      {"outline", [](Label& l) { l.outline.width = 6; }},
      {"shadow",
       [](Label& l) {
         l.shadow.offset = {6, -8};
       }},
      {"plate",
       [](Label& l) {
         l.plate.color = {0, 0, 0, 0.5f};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Label plain;
    label->outline = plain.outline;
    label->shadow = plain.shadow;
    label->plate = plain.plate;
    label->color = kWhite;
    c.aid(*label);
    const FramePixels frame = Capture();
    const float spread = frame.BrightnessSpread(rect);
    EXPECT_GT(spread, 0.3f);
    EXPECT_GT(frame.Mean(besideWords).r, 0.99f) << "drawn beyond the words";
    // Fading, the label takes its aid with it.
    label->color = {1, 1, 1, 0.2f};
    EXPECT_LT(Capture().BrightnessSpread(rect), spread * 0.3f);
  }
}

TEST_F(RenderTest, RoundedImagesShowTheBackgroundInTheirCorners) {
  ASSERT_TRUE(Open([](Scene& s) {
    auto& image = BuildCanvas(s).AddComponent<Image>();
    image.color = {1, 1, 0, 1};
    image.cornerRadius = 80;
  }));
  const ScreenRect r = WidgetRect(*mEngine->scenes().active());
  const FramePixels frame = Capture();
  const Color background{0.1f, 0.1f, 0.3f, 1};
  const Color yellow{1, 1, 0, 1};
  for (const Vector2 corner : {Vector2(r.x, r.y), Vector2(r.xMax() - 4, r.y), Vector2(r.x, r.yMax() - 4),
                               Vector2(r.xMax() - 4, r.yMax() - 4)}) {
    EXPECT_LT(ColorDistance(frame.Mean({corner.x, corner.y, 4, 4}), background), 0.03f);
  }
  EXPECT_LT(ColorDistance(frame.Mean({r.center().x - 10, r.center().y - 10, 20, 20}), yellow), 0.02f);
  // The edges between the corners are straight and full.
  EXPECT_LT(ColorDistance(frame.Mean({r.center().x - 10, r.y + 1, 20, 3}), yellow), 0.05f);
  EXPECT_LT(ColorDistance(frame.Mean({r.x + 1, r.center().y - 10, 3, 20}), yellow), 0.05f);
}

// A raised image stands on a darker ledge; held down, its face sinks onto
// it, leaving the top of its rectangle to the background.
TEST_F(RenderTest, RaisedImagesStandOnALedgeAndSinkWhilePressed) {
  ASSERT_TRUE(Open([](Scene& s) {
    GameObject& widget = BuildCanvas(s);
    auto& image = widget.AddComponent<Image>();
    image.color = {0.2f, 0.8f, 0.3f, 1};
    image.cornerRadius = 20;
    image.depth = 60;
    widget.AddComponent<Button>();
  }));
  const ScreenRect r = WidgetRect(*mEngine->scenes().active());
  const Color background{0.1f, 0.1f, 0.3f, 1};
  const ScreenRect top{r.center().x - 20, r.yMax() - 5, 40, 3};
  const ScreenRect bottom{r.center().x - 20, r.y + 2, 40, 3};
  const FramePixels up = Capture();
  EXPECT_LT(ColorDistance(up.Mean(top), {0.2f, 0.8f, 0.3f, 1}), 0.1f) << "the face reaches the top";
  EXPECT_LT(up.Mean(bottom).g, 0.5f) << "the ledge is darker than the face";
  EXPECT_GT(ColorDistance(up.Mean(bottom), background), 0.2f) << "the ledge is drawn";
  Input::QueueTouchDown(r.center());
  const FramePixels held = Capture();
  Input::QueueTouchUp(r.center());
  Step(2);
  EXPECT_LT(ColorDistance(held.Mean(top), background), 0.03f) << "the face sank";
  EXPECT_GT(ColorDistance(held.Mean(bottom), background), 0.1f) << "the ledge, darkened with the face";
  EXPECT_LT(ColorDistance(Capture().Mean(top), {0.2f, 0.8f, 0.3f, 1}), 0.1f) << "let go, it stands again";
}

TEST_F(RenderTest, FilledImagesShowTheirFillAmount) {
  Image* image = nullptr;
  ASSERT_TRUE(Open([&image](Scene& s) {
    GameObject& widget = BuildCanvas(s);
    widget.GetComponent<RectLayout>()->Set({0.5f, 0.5f}, {0, 0}, {800, 800});
    image = &widget.AddComponent<Image>();
    image->color = {1, 1, 0, 1};
    image->type = Image::Type::kFilled;
  }));
  const ScreenRect r = WidgetRect(*mEngine->scenes().active());
  const float w = r.width / 4, h = r.height / 4;
  // The four quadrants' centres, as small probes: bottom-left, top-left, top-right, bottom-right.
  const ScreenRect quadrants[4] = {{r.x + w - 8, r.y + h - 8, 16, 16},
                                   {r.x + w - 8, r.y + 3 * h - 8, 16, 16},
                                   {r.x + 3 * w - 8, r.y + 3 * h - 8, 16, 16},
                                   {r.x + 3 * w - 8, r.y + h - 8, 16, 16}};
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    bool shown[4];  // bottom-left, top-left, top-right, bottom-right
  };
  const Case cases[] = {
      {"left half", Image::FillMethod::kHorizontal, 0, true, 0.5f, {true, true, false, false}},
      {"right half", Image::FillMethod::kHorizontal, 1, true, 0.5f, {false, false, true, true}},
      {"bottom half", Image::FillMethod::kVertical, 0, true, 0.5f, {true, false, false, true}},
      {"radial, a quarter clockwise from the top",
       Image::FillMethod::kRadial360,
       2,
       true,
       0.25f,
       {false, false, true, false}},
      {"radial, three quarters anticlockwise from the right",
       Image::FillMethod::kRadial360,
       1,
       false,
       0.75f,
       {true, true, true, false}},
      {"empty", Image::FillMethod::kRadial360, 0, true, 0, {false, false, false, false}},
      {"full", Image::FillMethod::kRadial360, 0, true, 1, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    const FramePixels frame = Capture();
    for (int q = 0; q < 4; ++q) {
      const bool yellow = ColorDistance(frame.Mean(quadrants[q]), {1, 1, 0, 1}) < 0.05f;
      EXPECT_EQ(yellow, c.shown[q]) << "quadrant " << q;
    }
  }
}

TEST_F(RenderTest, MasksClipAndCanvasGroupsFade) {
  CanvasGroup* group = nullptr;
  ASSERT_TRUE(Open([&group](Scene& s) {
    // Two scroll views' viewports (widgets with a mask), one above the other,
    // each over content far larger than itself.
    const auto fill = [&s](GameObject& viewport, Color color) {
      viewport.AddComponent<RectMask>();
      GameObject& content = s.CreateObject("Content", &viewport.transform());
      content.AddComponent<RectLayout>().Set({0.5f, 0.5f}, {0, 0}, {1000, 1600});
      content.AddComponent<Image>().color = color;
    };
    GameObject& lower = BuildCanvas(s);
    fill(lower, {1, 0, 0, 1});
    group = &lower.AddComponent<CanvasGroup>();
    GameObject& upper = s.CreateObject("Upper", lower.transform().parent());
    upper.AddComponent<RectLayout>().Set({0.5f, 0.5f}, {0, 400}, {800, 200});
    fill(upper, {0, 1, 0, 1});
  }));
  Scene& scene = *mEngine->scenes().active();
  const ScreenRect lower = WidgetRect(scene);
  const ScreenRect upper = scene.Find("Canvas/Upper")->GetComponent<RectLayout>()->GetScreenRect();
  const auto inside = [](const ScreenRect& r) { return ScreenRect{r.x + 2, r.y + 2, r.width - 4, r.height - 4}; };
  const FramePixels frame = Capture();
  EXPECT_LT(ColorDistance(frame.Mean(inside(lower)), {1, 0, 0, 1}), 0.02f);
  EXPECT_LT(ColorDistance(frame.Mean(inside(upper)), {0, 1, 0, 1}), 0.02f);
  const Color background{0.1f, 0.1f, 0.3f, 1};
  EXPECT_LT(ColorDistance(frame.Mean({0, lower.y - 42, 540, 40}), background), 0.02f);
  EXPECT_LT(ColorDistance(frame.Mean({0, lower.yMax() + 2, 540, upper.y - lower.yMax() - 4}), background), 0.02f);
  EXPECT_LT(ColorDistance(frame.Mean({0, upper.yMax() + 2, 540, 40}), background), 0.02f);

  group->alpha = 0.5f;
  const Color half = Capture().Mean(inside(lower));
  EXPECT_NEAR(half.r, 0.55f, 0.03f);
  EXPECT_NEAR(half.b, 0.15f, 0.03f);
}

TEST_F(RenderTest, RotatedElementsDrawRotated) {
  // The loading spinner turns its image about z.
  GameObject* spinner = nullptr;
  ASSERT_TRUE(Open([&spinner](Scene& s) {
    spinner = &BuildCanvas(s);
    spinner->GetComponent<RectLayout>()->Set({0.5f, 0.5f}, {0, 0}, {400, 400});
    spinner->AddComponent<Image>().color = {1, 1, 1, 1};
  }));
  const ScreenRect square = WidgetRect(*mEngine->scenes().active());
  const ScreenRect corner{square.x + 4, square.y + 4, 12, 12};
  const ScreenRect centre{square.center().x - 10, square.center().y - 10, 20, 20};
  EXPECT_GT(Capture().Mean(corner).r, 0.95f);
  spinner->transform().SetLocalEulerAngles({0, 0, 45});
  const FramePixels turned = Capture();
  // A diamond now: its centre is still white, the old corner is background.
  EXPECT_GT(turned.Mean(centre).r, 0.95f);
  EXPECT_LT(turned.Mean(corner).r, 0.2f);
}

TEST_F(RenderTest, ResizeKeepsTheInterfaceInsideTheWindow) {
  ASSERT_TRUE(Open([](Scene& s) {
    GameObject& widget = BuildCanvas(s);
    widget.AddComponent<Image>().color = {1, 0, 1, 1};
    // Pinned to the top-right corner, 40 units in.
    widget.GetComponent<RectLayout>()->Set({1, 1}, {-240, -140}, {400, 200});
  }));
  Step();
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{400, 1000}, std::pair{540, 960}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    mSession->window().Resize(w, h);
    Step();
    const FramePixels frame = Capture();
    ASSERT_EQ(frame.width, w);
    ASSERT_EQ(frame.height, h);
    const ScreenRect rect = WidgetRect(*mEngine->scenes().active());
    EXPECT_GE(rect.x, 0);
    EXPECT_GE(rect.y, 0);
    EXPECT_LE(rect.xMax(), w);
    EXPECT_LE(rect.yMax(), h);
    // Scaled with the window but never stretched: it keeps its 2:1 shape.
    EXPECT_NEAR(rect.width / rect.height, 2.0f, 0.02f);
    EXPECT_LT(ColorDistance(frame.Mean({rect.x + 4, rect.y + 4, rect.width - 8, rect.height - 8}), {1, 0, 1, 1}), 0.02f);
  }
}

}  // namespace
}  // namespace brisko::testing
