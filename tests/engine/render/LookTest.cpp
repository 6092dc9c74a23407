// The look a back end is given to draw: the sky's and fog's colours as a
// camera sees them, and where a shadow blob lies and how dark it is.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowBlob.h"
#include "engine/render/SkyLook.h"

namespace brisko {
namespace {

void ExpectColour(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
}

class LookTest : public ::testing::Test {
 protected:
  LookTest() {
    RenderSettings::Reset();
    engine.AddModule(renderer);
  }
  ~LookTest() override {
    engine.Shutdown();
    RenderSettings::Reset();
  }
  Scene& Load(std::function<void(Scene&)> build) {
    engine.scenes().Register(0, "look", std::move(build));
    EXPECT_TRUE(engine.scenes().LoadNow(0));
    return *engine.scenes().active();
  }

  Engine engine;
  NullRenderer renderer;
};

TEST_F(LookTest, TheFogFadesIntoTheSkysHorizonAtEveryTint) {
  const Color skyColour{0.2f, 0.4f, 0.8f, 1};
  const Color fogColour{0.6f, 0.7f, 0.9f, 1};
  struct Case {
    const char* name;
    Camera::Clear clear;
    bool fog;
    float tint;  // the sky's "_Tint", grey
    Color zenith, horizon, fogged;
    bool plain;  // one colour: a clear is enough
  };
  const Color background{0.1f, 0.1f, 0.1f, 1};
  const Case cases[] = {
      {"as authored", Camera::Clear::kSky, true, 0.5f, skyColour, fogColour, fogColour, false},
      {"dimmed mid-change", Camera::Clear::kSky, true, 0.25f, skyColour * 0.5f, fogColour * 0.5f, fogColour * 0.5f,
       false},
      {"black at the change's middle", Camera::Clear::kSky, true, 0, kBlack, kBlack, kBlack, true},
      {"no fog: one colour", Camera::Clear::kSky, false, 0.5f, skyColour, skyColour, fogColour, true},
      {"no sky: the background, fog as set", Camera::Clear::kSolidColor, true, 0.25f, background, background, fogColour,
       true},
  };
  Camera* camera = nullptr;
  Load([&camera](Scene& s) { camera = &s.CreateObject("Camera").AddComponent<Camera>(); });
  camera->backgroundColor = background;
  RenderSettings::skybox = std::make_shared<Material>("Sky", ShaderKind::kSky, skyColour);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->clearFlags = c.clear;
    RenderSettings::fog.enabled = c.fog;
    RenderSettings::fog.color = fogColour;
    RenderSettings::skybox->SetColor("_Tint", {c.tint, c.tint, c.tint, 1});
    const SkyLook look = SkyLook::Of(*camera);
    ExpectColour(look.zenith, c.zenith);
    ExpectColour(look.horizon, c.horizon);
    ExpectColour(look.fog, c.fogged);
    EXPECT_EQ(look.plain(), c.plain);
  }
}

TEST_F(LookTest, ShadowBlobLiesOnItsPlaneAndPalesAsItsCasterRises) {
  ShadowBlob* blob = nullptr;
  Transform* caster = nullptr;
  Scene& scene = Load([&](Scene& s) {
    // A runner's frame whose up is -z, turned and scaled, with the blob on
    // the ground under the character.
    GameObject& frame = s.CreateObject("Frame");
    frame.transform().SetPosition({10, 0, 0});
    frame.transform().SetLocalEulerAngles({0, 0, 90});
    frame.transform().SetLocalScale(Vector3(2));
    GameObject& ground = s.CreateObject("Shadow", &frame.transform());
    ground.transform().SetLocalPosition({0, 0, -1});
    blob = &ground.AddComponent<ShadowBlob>();
    blob->radius = 0.5f;
    blob->opacity = 0.6f;
    blob->normal = {0, 0, -1};
    blob->fadeHeight = 2;
    GameObject& character = s.CreateObject("Character", &frame.transform());
    caster = &character.transform();
    blob->caster = caster;
  });
  const auto placeCaster = [&](float height) { caster->SetLocalPosition({0, 0, -1 - height}); };

  placeCaster(0);
  ShadowBlob::Disc disc = blob->Current();
  EXPECT_NEAR(glm::length(disc.centre - Vector3(10, 0, -2)), 0, 1e-4f);
  // Its axes are the frame's scale times the radius long, across the ground's up.
  EXPECT_NEAR(glm::length(disc.axisU), 1, 1e-4f);
  EXPECT_NEAR(glm::length(disc.axisV), 1, 1e-4f);
  EXPECT_NEAR(glm::dot(disc.axisU, Vector3(0, 0, 1)), 0, 1e-4f);
  EXPECT_NEAR(glm::dot(disc.axisV, Vector3(0, 0, 1)), 0, 1e-4f);
  EXPECT_NEAR(disc.opacity, 0.6f, 1e-4f);

  // Half-way up the fade (one local unit is two in the world): paler and smaller.
  placeCaster(0.5f);
  disc = blob->Current();
  EXPECT_NEAR(disc.opacity, 0.3f, 1e-3f);
  EXPECT_LT(glm::length(disc.axisU), 1.0f);
  EXPECT_GT(glm::length(disc.axisU), 0.6f);
  // At the fade's height and above, gone; below the ground it stays whole.
  placeCaster(1.0f);
  EXPECT_EQ(blob->Current().opacity, 0);
  placeCaster(-0.5f);
  EXPECT_NEAR(blob->Current().opacity, 0.6f, 1e-4f);

  // The back end hears of a blob only while it shows.
  scene.CreateObject("Camera").AddComponent<Camera>();
  placeCaster(0);
  engine.Frame(0.02f);
  EXPECT_EQ(renderer.lastFrame().at(0).shadows, 1);
  placeCaster(2);
  engine.Frame(0.02f);
  EXPECT_EQ(renderer.lastFrame().at(0).shadows, 0);
  blob->SetEnabled(false);
  placeCaster(0);
  engine.Frame(0.02f);
  EXPECT_EQ(renderer.lastFrame().at(0).shadows, 0);
}

}  // namespace
}  // namespace brisko
