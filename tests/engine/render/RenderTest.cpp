/*
 * Drives whole engine frames with a NullRenderer attached and checks the record it keeps for each
 * camera, along with the hooks, screen captures and particles that the same frames run. A test
 * builds its scene through Load, calls engine.Frame, then reads lastFrame() or a log that its
 * components write to. Screen, RenderSettings and ScreenCapture hold global state, so the fixture
 * resets them before a scene is built. Cameras, fog hooks and draw preparers share that state
 * within a frame, which makes their order part of what is tested.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/device/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPreparer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/alloc_counter/AllocationCounter.h"

namespace brisko {
namespace {

// Gives its camera its own fog while it draws, as the runner's fog camera does.
class OwnFog : public Component {
 public:
  FogSettings fog;
  std::vector<std::string>* log = nullptr;
  void OnPreRender() override {
    // Saving here and restoring in OnPostRender keeps this fog to one camera; without the restore
    // the next camera would draw with it too.
    mSaved = RenderSettings::fog;
    RenderSettings::fog = fog;
    log->push_back("pre");
  }
  void OnPostRender() override {
    RenderSettings::fog = mSaved;
    log->push_back("post");
  }

 private:
  // Holds the global fog between the two hooks; it means nothing outside a pre and post pair.
  FogSettings mSaved;
};

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    Screen::Reset();
    RenderSettings::Reset();
    ScreenCapture::Reset();
    engine.AddModule(renderer);
  }
  ~RenderTest() override {
    // The renderer is declared after the engine and so is destroyed before it; shutting down here
    // ends the engine's use of it while it still exists.
    engine.Shutdown();
    RenderSettings::Reset();
  }
  void Load(std::function<void(Scene&)> build) {
    engine.scenes().Register(0, "r", std::move(build));
    // A failed ASSERT returns from Load alone, so the calling test would carry on without its
    // scene.
    ASSERT_TRUE(engine.scenes().LoadNow(0));
  }

  Engine engine;
  NullRenderer renderer;
};

TEST_F(RenderTest, EachCameraDrawsBetweenItsHooksWithTheFogItSetsAndTheSky) {
  std::vector<std::string> log;
  auto sky = std::make_shared<Material>("Sky3", ShaderKind::kSky);
  FogSettings mist{true, {0.2f, 0.3f, 0.4f, 1}, FogMode::kLinear, 10, 120, 0.01f};
  Load([&](Scene& s) {
    // Global fog starts off, so mist in the first draw can come just from OwnFog, and a disabled
    // fog in the second proves the restore.
    RenderSettings::fog.enabled = false;
    RenderSettings::skybox = sky;
    GameObject& main = s.CreateObject("MainCamera");
    main.AddComponent<Camera>().depth = 0;
    OwnFog& own = main.AddComponent<OwnFog>();
    own.fog = mist;
    own.log = &log;
    GameObject& overlay = s.CreateObject("OverlayCamera");
    Camera& oc = overlay.AddComponent<Camera>();
    oc.depth = 1;
    oc.clearFlags = Camera::Clear::kDepthOnly;
    // This mask holds layer 5 alone. The box on layer 0 has bit 1, and 1 & 32 is 0, so this camera
    // skips it.
    oc.cullingMask = 1u << 5;
    GameObject& box = s.CreateObject("Box");
    MeshRenderer& r = box.AddComponent<MeshRenderer>();
    r.mesh = MakeBoxMesh({1, 1, 1});
    r.material = std::make_shared<Material>("Ground");
  });
  engine.Frame(0.02f);

  const auto& draws = renderer.lastFrame();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].cameraObject, "MainCamera");
  EXPECT_EQ(draws[0].fog, mist);
  EXPECT_EQ(draws[0].sky, sky);
  EXPECT_EQ(draws[0].renderers, 1);
  EXPECT_EQ(draws[1].cameraObject, "OverlayCamera");
  EXPECT_FALSE(draws[1].fog.enabled);  // the global fog came back after the first camera
  // A camera that clears depth alone draws over the earlier picture, so it is given no sky even
  // though one is set.
  EXPECT_EQ(draws[1].sky, nullptr);
  EXPECT_EQ(draws[1].renderers, 0);  // the box is on layer 0
  EXPECT_EQ(log, (std::vector<std::string>{"pre", "post"}));
  EXPECT_FALSE(RenderSettings::fog.enabled);
}

// Logs each preparation; only a drawn frame calls it.
class LoggedPreparer : public DrawPreparer {
 public:
  std::vector<std::string>* log = nullptr;
  void PrepareDraw() override { log->push_back("prepare"); }
};

TEST_F(RenderTest, DrawPreparersPrepareOnceADrawnFrameBeforeAnyCameraAndOnlyWhileEnabled) {
  std::vector<std::string> log;
  LoggedPreparer* preparer = nullptr;
  Load([&](Scene& s) {
    GameObject& camera = s.CreateObject("Camera");
    camera.AddComponent<Camera>();
    // OwnFog serves as a marker here: its pre and post entries show when the camera draws relative
    // to the preparer.
    camera.AddComponent<OwnFog>().log = &log;
    preparer = &s.CreateObject("Preparer").AddComponent<LoggedPreparer>();
    preparer->log = &log;
  });
  engine.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"prepare", "pre", "post"}));
  log.clear();
  preparer->SetEnabled(false);
  engine.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"pre", "post"}));

  // Without a renderer, as in a headless run, nothing prepares.
  log.clear();
  preparer->SetEnabled(true);
  // The preparer is enabled again first, so an empty log can be put down to the missing renderer.
  // The camera's hooks stay silent as well.
  engine.RemoveModule(renderer);
  for (int f = 0; f < 3; ++f) engine.Frame(0.02f);
  EXPECT_TRUE(log.empty());
  // Puts the fixture back as it was before its destructor shuts the engine down.
  engine.AddModule(renderer);
}

TEST_F(RenderTest, ScreenPointsAndRaysAgree) {
  Load([](Scene& s) {
    GameObject& cam = s.CreateObject("Camera");
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 5, -10});
    cam.transform().SetEulerAngles({20, 30, 0});
  });
  const Camera& camera = *SceneManager::ActiveScene()->Find("Camera")->GetComponent<Camera>();
  // The point is the middle of a 1080 by 1920 screen, where the ray must run along the camera's
  // forward direction.
  const Ray centre = camera.ScreenPointToRay({540, 960});
  EXPECT_NEAR(glm::length(centre.direction - camera.transform().forward()), 0, 1e-4);

  // A round trip: a point 25 units along the ray through pixel (200, 1500) must project back to
  // that pixel. The camera is moved and turned so that a mistake in either transform shows.
  const Vector3 target = camera.ScreenPointToRay({200, 1500}).GetPoint(25);
  const Vector3 back = camera.WorldToScreenPoint(target);
  EXPECT_NEAR(back.x, 200, 0.05);
  EXPECT_NEAR(back.y, 1500, 0.05);
  // A positive z means that the point lies in front of the camera.
  EXPECT_GT(back.z, 0);
  // The camera's right is the screen's right.
  EXPECT_GT(camera
                .WorldToScreenPoint(camera.transform().position() + camera.transform().forward() * 5.f +
                                    camera.transform().right())
                .x,
            540);
}

TEST_F(RenderTest, ScreenCaptureIsWrittenAtTheEndOfTheFrameInTheDataFolder) {
  const std::filesystem::path dir = testing::MakeTempFolder("brisko-render-test");
  Files::SetPersistentDataPath(dir);
  Load([](Scene& s) { s.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {1, 0, 0, 1}; });

  ScreenCapture::CaptureScreenshot("brisko.png");
  // The call just queues the request; the file appears once a frame has ended.
  EXPECT_FALSE(Files::Exists(dir / "brisko.png"));
  engine.Frame(0.02f);
  ASSERT_TRUE(Files::Exists(dir / "brisko.png"));
  EXPECT_EQ(ScreenCapture::writtenCount(), 1u);
  std::ifstream png(dir / "brisko.png", std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  // A PNG file starts with a non-text byte followed by these three letters, hence the offset of 1.
  // If the read failed, the zeroed buffer would not match.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");

  // A folder that cannot be written: the failure is reported, nothing is left behind.
  ScreenCapture::CaptureScreenshot(dir / "missing" / "brisko.png");
  engine.Frame(0.02f);
  // Finished counts failures too, while written counts successes: two requests, one file.
  EXPECT_EQ(ScreenCapture::finishedCount(), 2u);
  EXPECT_EQ(ScreenCapture::writtenCount(), 1u);
  std::filesystem::remove_all(dir);
}

TEST_F(RenderTest, ParticlesLiveAndDieInAFixedPoolWithoutAllocating) {
  Load([](Scene& s) {
    ParticleEmitter& e = s.CreateObject("Sparks").AddComponent<ParticleEmitter>();
    // At 100 a second living 0.5 s, about 50 particles would be alive at once, so the pool of 20
    // is the real limit.
    e.maxParticles = 20;
    e.rate = 100;
    e.lifetime = 0.5f;
    e.gravity = {0, -9.8f, 0};
    s.CreateObject("Camera").AddComponent<Camera>();
  });
  ParticleEmitter& sparks = *SceneManager::ActiveScene()->Find("Sparks")->GetComponent<ParticleEmitter>();
  // These frames, 0.2 s in all, let the emitter set up its storage before allocations are counted.
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  EXPECT_GT(sparks.particles().size(), 0u);

  const AllocationScope allocations;
  // Calling Simulate directly keeps the rest of the engine out of the count. The 4 s cover eight
  // lifetimes, so particles die and are replaced many times.
  for (int i = 0; i < 200; ++i) sparks.Simulate(0.02f);
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_EQ(sparks.particles().size(), 20u);  // capped by the pool

  sparks.Stop();
  // 30 frames of 0.02 s make 0.6 s, longer than the 0.5 s lifetime, so the last particle emitted
  // before Stop is gone too.
  for (int i = 0; i < 30; ++i) engine.Frame(0.02f);
  EXPECT_EQ(sparks.particles().size(), 0u);
  EXPECT_EQ(renderer.lastFrame().at(0).particles, 0);
}

TEST(MaterialTest, NamedColoursAndTheMainColour) {
  Material sky("Sky0", ShaderKind::kSky);
  sky.SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1});
  // "_Color" goes to the color field rather than the named properties, which is why just "_Tint"
  // is counted below.
  sky.SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(sky.GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(sky.color, (Color{1, 0, 0, 1}));
  // A missing name reads as white, so HasColor is needed to tell it from a colour that was set to
  // white.
  EXPECT_EQ(sky.GetColor("_Missing"), kWhite);
  EXPECT_FALSE(sky.HasColor("_Missing"));
  EXPECT_EQ(sky.colorProperties().size(), 1u);
}

}  // namespace
}  // namespace brisko
