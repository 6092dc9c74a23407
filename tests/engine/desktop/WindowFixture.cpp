/*
 * Runs a test's scene in a real window and hands its frames back as pixels. Process-wide settings
 * are reset before each test, Open then builds the engine, the window and the scene, and Step and
 * Capture need the session that Open made. Captures pass through PNG files in a temporary folder
 * that lasts as long as the test.
 */
#include "tests/engine/desktop/WindowFixture.h"

#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Input.h"
#include "tests/support/TempFolder.h"

namespace brisko::testing {

void WindowFixture::SetUp() {
  SetLogQuiet(true);
  ScreenCapture::Reset();
  RenderSettings::Reset();
  Input::Reset();
  mDir = brisko::testing::MakeTempFolder(std::string("brisko-frontend-") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

void WindowFixture::TearDown() {
  // The session was opened on the engine, so it goes first.
  mSession.reset();
  mEngine.reset();
  std::error_code ignored;
  std::filesystem::remove_all(mDir, ignored);
}

bool WindowFixture::Open(SceneManager::Builder builder, int width, int height, bool sound) {
  mEngine = std::make_unique<Engine>();
  WindowSession::Options options;
  options.width = width;
  options.height = height;
  options.sound = sound;
  options.vsync = false;
  std::string error;
  mSession = WindowSession::Open(*mEngine, options, &error);
  if (!mSession) {
    ADD_FAILURE() << "no window: " << error;
    return false;
  }
  mEngine->scenes().Register(0, "Test", std::move(builder));
  mEngine->scenes().LoadNow(0);
  return true;
}

void WindowFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) mSession->Step(static_cast<float>(WindowSession::kFrameSeconds));
}

FramePixels WindowFixture::Capture() {
  static int count = 0;
  const std::filesystem::path path = mDir / ("frame" + std::to_string(++count) + ".png");
  // Asked for before the step, because the file is read straight after that one frame.
  ScreenCapture::CaptureScreenshot(path);
  Step();
  return FramePixels::Read(path);
}

}  // namespace brisko::testing
