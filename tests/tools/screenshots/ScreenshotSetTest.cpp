// The screenshot set through the real window and OpenGL renderer (Mesa's
// software rasteriser in CI): every shot is a picture a player can read,
// with no frame-wide flat colour or seam, and a landscape in every running shot.
#include <filesystem>
#include <ostream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tools/frames/FrameChecks.h"
#include "tools/screenshots/ShotList.h"
#include "tools/screenshots/ShotRenderer.h"

namespace brisko {

// How a shot reads in a test's name and failure.
void PrintTo(const Shot& shot, std::ostream* out) {
  *out << shot.name << " (seed " << shot.seed << ", " << shot.seconds << " s, " << shot.width << "x" << shot.height
       << ")";
}

namespace {

class ScreenshotSetTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ScreenshotSetTest, ShowsNoBrokenFrame) {
  const Shot& shot = GetParam();
  const std::filesystem::path dir = brisko::testing::MakeTempFolder("brisko-screenshots");
  const ShotPicture picture = RenderShot(shot, dir / (shot.name + ".png"));
  std::filesystem::remove_all(dir);
  ASSERT_EQ(picture.error, "");
  ASSERT_EQ(picture.frame.width, shot.width);
  ASSERT_EQ(picture.frame.height, shot.height);
  // The heads-up display or the game-over panel: there is text to read.
  EXPECT_GE(picture.texts.size(), 2u);
  for (const std::string& fault : frame_checks::Faults(picture.frame, picture.texts, false, picture.overTexts))
    ADD_FAILURE() << fault;
  // A running shot shows the theme's landscape, not sky and mist alone.
  if (shot.autoplay) {
    EXPECT_EQ(frame_checks::EmptyLandscape(picture.frame), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Shots, ScreenshotSetTest, ::testing::ValuesIn(CheckedShots().begin(), CheckedShots().end()),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace brisko
