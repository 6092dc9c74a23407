// brisko-marker-video: a video of the printed marker as a moving camera
// would film it, to play the AR games against with --ar-source FILE.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <opencv2/videoio.hpp>

#include "tools/marker_video/MarkerFrames.h"

int main(int argc, char** argv) {
  std::string out;
  double seconds = 24;
  double fps = 30;
  int width = 640, height = 480;
  unsigned seed = 1;
  bool steady = false;
  CLI::App cli{"Writes a video (MJPEG in AVI) of the printed marker warped into camera pictures, with "
               "stretches where the camera looks away"};
  cli.add_option("out", out, "The video file to write (.avi)")->required();
  cli.add_option("--seconds", seconds, "Length")->check(CLI::Range(1.0, 600.0));
  cli.add_option("--fps", fps, "Pictures a second")->check(CLI::Range(5.0, 60.0));
  cli.add_option("--width", width, "Picture width")->check(CLI::Range(160, 1920));
  cli.add_option("--height", height, "Picture height")->check(CLI::Range(120, 1080));
  cli.add_option("--seed", seed, "Seed of the table's grain and the noise");
  cli.add_flag("--steady", steady, "The camera never looks away: a whole game can be played against it");
  CLI11_PARSE(cli, argc, argv);

  cv::VideoWriter writer;
  // OpenCV's own MJPEG writer: no codec library needed, and every reader takes it.
  if (!writer.open(out, cv::CAP_OPENCV_MJPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps, {width, height})) {
    std::fprintf(stderr, "brisko-marker-video: cannot write %s\n", out.c_str());
    return 2;
  }
  const brisko::MarkerSequence sequence(width, height, fps, seed, steady);
  const int frames = static_cast<int>(seconds * fps);
  for (int i = 0; i < frames; ++i) writer.write(sequence.At(i).picture);
  writer.release();
  std::printf("%s: %d pictures of %dx%d at %g a second\n", out.c_str(), frames, width, height, fps);
  return 0;
}
