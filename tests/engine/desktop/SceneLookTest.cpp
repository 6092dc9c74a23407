// Light, sky, fog, mirrored sky and shadow blobs in real frames: a camera
// 3 units above a long ground strip, looking level down it, so the horizon
// is the picture's middle row.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/gl/CameraBackgroundDrawer.h"
#include "engine/desktop/gl/FullScreenTriangle.h"
#include "engine/desktop/gl/GpuMeshCache.h"
#include "engine/desktop/gl/GpuTextureCache.h"
#include "engine/desktop/gl/InterfaceDrawer.h"
#include "engine/desktop/gl/SceneDrawer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowBlob.h"
#include "tests/engine/desktop/WindowFixture.h"

namespace brisko::testing {
namespace {

constexpr float kWidth = 540, kHeight = 960;
constexpr float kHorizon = kHeight / 2;

MeshRenderer& AddBox(Scene& scene, const char* name, Vector3 at, Vector3 size, std::shared_ptr<Material> material) {
  GameObject& object = scene.CreateObject(name);
  object.transform().SetPosition(at);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = MakeBoxMesh(size);
  renderer.material = std::move(material);
  return renderer;
}

// The camera, and a ground strip 300 long whose top is at height 0.1.
Material& BuildGround(Scene& scene, ShaderKind shader, Color colour) {
  GameObject& camera = scene.CreateObject("Camera");
  camera.transform().SetPosition({0, 3, -10});
  camera.AddComponent<Camera>();
  auto material = std::make_shared<Material>("Ground", shader, colour);
  AddBox(scene, "Ground", {0, 0, 140}, {30, 0.2f, 300}, material);
  return *material;
}

std::shared_ptr<Material> Sky(Color colour) {
  auto sky = std::make_shared<Material>("Sky", ShaderKind::kSky, colour);
  sky->SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1});  // as authored
  return sky;
}

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

class SceneLookTest : public WindowFixture {};

TEST_F(SceneLookTest, SunLightsTheFacesTurnedToItInItsColour) {
  ASSERT_TRUE(Open([](Scene& s) {
    GameObject& camera = s.CreateObject("Camera");
    camera.transform().SetPosition({0, 3, -10});
    Camera& c = camera.AddComponent<Camera>();
    c.clearFlags = Camera::Clear::kSolidColor;
    c.backgroundColor = kBlack;
    AddBox(s, "Wall", {0, 3, 0}, {6, 6, 0.5f}, std::make_shared<Material>("Wall", ShaderKind::kLit, kWhite));
  }));
  const ScreenRect face{kWidth / 2 - 40, kHorizon - 40, 80, 80};
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  // The wall's face looks at the camera, along -z.
  RenderSettings::sun = {{0, 0, -1}, {0.7f, 0.7f, 0.7f, 1}};
  const Color lit = Capture().Mean(face);
  RenderSettings::sun.direction = {0, 0, 1};
  const Color unlit = Capture().Mean(face);
  RenderSettings::sun = {{0, 0.6f, -0.8f}, {0.8f, 0.4f, 0, 1}};
  const Color evening = Capture().Mean(face);

  EXPECT_NEAR(lit.g, 0.9f, 0.03f);
  EXPECT_NEAR(unlit.g, 0.2f, 0.03f);
  // A sun at 37 degrees to the face lights it by 0.8 of its colour.
  EXPECT_NEAR(evening.r, 0.2f + 0.8f * 0.8f, 0.03f);
  EXPECT_NEAR(evening.g, 0.2f + 0.4f * 0.8f, 0.03f);
  EXPECT_NEAR(evening.b, 0.2f, 0.03f);
}

// Mirrored by a negative scale on one axis or three, a box still shows its
// front faces: lit from the camera's side, its near face is bright, where
// the far face seen through it would be in the dark.
TEST_F(SceneLookTest, AMirroredBoxShowsItsFrontFaces) {
  Transform* wall = nullptr;
  ASSERT_TRUE(Open([&](Scene& s) {
    GameObject& camera = s.CreateObject("Camera");
    camera.transform().SetPosition({0, 3, -10});
    Camera& c = camera.AddComponent<Camera>();
    c.clearFlags = Camera::Clear::kSolidColor;
    c.backgroundColor = kBlack;
    wall = &AddBox(s, "Wall", {0, 3, 0}, {6, 6, 0.5f}, std::make_shared<Material>("Wall", ShaderKind::kLit, kWhite))
                .transform();
  }));
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  RenderSettings::sun = {{0, 0, -1}, {0.7f, 0.7f, 0.7f, 1}};
  const ScreenRect face{kWidth / 2 - 40, kHorizon - 40, 80, 80};
  for (const Vector3 scale : {Vector3(1, 1, 1), Vector3(1, -1, 1), Vector3(-1, 1, -1), Vector3(-1, -1, -1)}) {
    SCOPED_TRACE(::testing::Message() << scale.x << " " << scale.y << " " << scale.z);
    wall->SetLocalScale(scale);
    EXPECT_NEAR(Capture().Mean(face).g, 0.9f, 0.03f);
  }
}

TEST_F(SceneLookTest, FarGroundMeetsTheSkyWithoutASeamAtEveryTint) {
  const Color skyColour{0.2f, 0.35f, 0.7f, 1};
  const Color fogColour{0.75f, 0.8f, 0.85f, 1};
  ASSERT_TRUE(Open([&](Scene& s) {
    BuildGround(s, ShaderKind::kLit, {0.3f, 0.6f, 0.2f, 1});
    RenderSettings::skybox = Sky(skyColour);
    RenderSettings::fog = {true, fogColour, FogMode::kLinear, 10, 40, 0.01f};
  }));
  // Ground beyond the fog's end lies within 60 rows under the horizon.
  const ScreenRect farGround{100, kHorizon - 40, 340, 30};
  const ScreenRect lowSky{100, kHorizon + 4, 340, 10};
  const ScreenRect highSky{0, kHeight - 80, kWidth, 60};
  for (const float tint : {0.5f, 0.25f, 0.1f}) {
    SCOPED_TRACE(tint);
    RenderSettings::skybox->SetColor("_Tint", {tint, tint, tint, 1});
    const FramePixels frame = Capture();
    const float dim = tint * 2;
    EXPECT_LT(ColorDistance(frame.Mean(farGround), frame.Mean(lowSky)), 0.02f) << "a seam at the horizon";
    EXPECT_LT(ColorDistance(frame.Mean(lowSky), fogColour * dim), 0.02f);
    EXPECT_LT(ColorDistance(frame.Mean(highSky), skyColour * dim), 0.02f);
  }
}

TEST_F(SceneLookTest, MirroringGroundIsNeverBlackAndBrightensTowardsTheHorizon) {
  Material* ground = nullptr;
  const Color skyColour{0.4f, 0.6f, 0.9f, 1};
  ASSERT_TRUE(Open([&](Scene& s) {
    ground = &BuildGround(s, ShaderKind::kLit, kBlack);
    RenderSettings::skybox = Sky(skyColour);
  }));
  const ScreenRect nearGround{0, 0, kWidth, 100};
  const ScreenRect farGround{100, kHorizon - 40, 340, 20};
  EXPECT_LT(Brightness(Capture().Mean(nearGround)), 0.01f);

  ground->skyReflection = 0.3f;
  const FramePixels frame = Capture();
  const Color nearSea = frame.Mean(nearGround);
  const Color farSea = frame.Mean(farGround);
  EXPECT_GT(Brightness(nearSea), 0.3f * Brightness(skyColour) * 0.9f);
  EXPECT_GT(Brightness(farSea), Brightness(nearSea) + 0.1f);
  // It mirrors the sky's colour, not a grey.
  EXPECT_GT(nearSea.b, nearSea.r * 1.5f);
}

TEST_F(SceneLookTest, ShadowBlobDarkensTheGroundUnderItAndPalesWithHeightAndFog) {
  ShadowBlob* blob = nullptr;
  Transform* caster = nullptr;
  ASSERT_TRUE(Open([&](Scene& s) {
    BuildGround(s, ShaderKind::kUnlit, kWhite);
    GameObject& shadow = s.CreateObject("Shadow");
    shadow.transform().SetPosition({0, 0.1f, 0});  // on the ground's top, ten units ahead
    blob = &shadow.AddComponent<ShadowBlob>();
    blob->radius = 1;
    blob->opacity = 0.6f;
    blob->fadeHeight = 2;
    caster = &s.CreateObject("Caster").transform();
    caster->SetPosition({0, 0.1f, 0});
    blob->caster = caster;
  }));
  // Ten units ahead and three below the camera.
  const float row = kHorizon - (0.3f / 0.57735f) * kHorizon;
  const ScreenRect centre{kWidth / 2 - 8, row - 6, 16, 12};
  const ScreenRect beside{kWidth / 2 + 120, row - 6, 16, 12};
  const FramePixels grounded = Capture();
  const float darkening = 1 - grounded.Mean(centre).r;
  EXPECT_NEAR(darkening, 0.6f, 0.05f);
  EXPECT_GT(grounded.Mean(beside).r, 0.98f);

  // Half-way up its fade: about half as dark (and a little smaller).
  caster->SetPosition({0, 1.1f, 0});
  const float raised = 1 - Capture().Mean(centre).r;
  EXPECT_GT(raised, darkening * 0.3f);
  EXPECT_LT(raised, darkening * 0.6f);

  caster->SetPosition({0, 0.1f, 0});
  RenderSettings::fog = {true, kWhite, FogMode::kLinear, 1, 5, 0.01f};
  EXPECT_GT(Capture().Mean(centre).r, 0.98f) << "a shadow shows through the fog";
}

TEST_F(SceneLookTest, AFarReachingSurfaceShowsThroughTheFogAndARimLightsOnlyTheOutline) {
  Material* wall = nullptr;
  Material* ball = nullptr;
  ASSERT_TRUE(Open([&](Scene& s) {
    GameObject& camera = s.CreateObject("Camera");
    camera.transform().SetPosition({0, 3, -10});
    camera.AddComponent<Camera>();
    auto grey = std::make_shared<Material>("Wall", ShaderKind::kUnlit, Color{0.1f, 0.1f, 0.1f, 1});
    wall = grey.get();
    AddBox(s, "Wall", {-6, 3, 40}, {8, 8, 1}, grey);  // 50 ahead, left of the middle
    auto black = std::make_shared<Material>("Ball", ShaderKind::kUnlit, kBlack);
    ball = black.get();
    GameObject& sphere = s.CreateObject("Ball");
    sphere.transform().SetPosition({1.5f, 3, 10});  // 20 ahead, before the fog
    auto& renderer = sphere.AddComponent<MeshRenderer>();
    renderer.mesh = MakeSphereMesh(2, 16, 24);
    renderer.material = black;
    RenderSettings::fog = {true, kWhite, FogMode::kLinear, 25, 60, 0.01f};
  }));
  const ScreenRect wallMiddle{140, kHorizon - 20, 40, 40};
  // The ball: 84 rows across its radius, its middle at column 331.
  const ScreenRect ballMiddle{325, kHorizon - 6, 12, 12};
  const ScreenRect ballOutline{331 - 77, kHorizon - 4, 10, 8};
  const FramePixels plain = Capture();
  EXPECT_GT(plain.Mean(wallMiddle).r, 0.6f) << "the wall is mostly in the fog";
  EXPECT_LT(plain.Mean(ballOutline).r, 0.02f);

  wall->fogReach = 5;  // as if 10 away: before the fog's start
  ball->rimLight = 1;
  const FramePixels reaching = Capture();
  EXPECT_NEAR(reaching.Mean(wallMiddle).r, 0.1f, 0.02f);
  EXPECT_LT(reaching.Mean(ballMiddle).r, 0.03f) << "the rim lights the ball's face";
  EXPECT_GT(reaching.Mean(ballOutline).r, 0.08f) << "no light round the ball's outline";
}

TEST_F(SceneLookTest, EveryShaderBuildsAsGlslEs300) {
  // Mesa's desktop contexts also take "#version 300 es" shaders, so the
  // phone's dialect is checked here without a phone.
  ASSERT_TRUE(Open([](Scene& s) { s.CreateObject("Camera").AddComponent<Camera>(); }));
  GpuTextureCache textures;
  GpuMeshCache meshes;
  const SceneDrawer scene(GlslDialect::kEs300, textures, meshes);
  const InterfaceDrawer interface(GlslDialect::kEs300, textures);
  EXPECT_TRUE(scene.valid());
  EXPECT_TRUE(interface.valid());
}

}  // namespace
}  // namespace brisko::testing
