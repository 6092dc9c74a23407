/*
 * Turns the AR command line options into a working AR camera or a marker file to print.
 * `AddAROptions` binds the two options; `PrintMarker` writes the picture and returns an exit code;
 * `InstallARCamera` picks a backend and hands it to `ARCamera::Install`. With an empty source that
 * is the simulated marker in every build, while a named source needs a build with
 * BRISKO_HAVE_ARUCO and fails with `kNoTracker` otherwise.
 */
#include "app/ARSetup.h"

#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>

#include "engine/ar/ARCamera.h"
#include "engine/ar/SimulatedARBackend.h"
#include "engine/log/Log.h"
#ifdef BRISKO_HAVE_ARUCO
#include "engine/ar_opencv/FrameSource.h"
#include "engine/ar_opencv/OpenCvARBackend.h"
#include "engine/ar_opencv/PrintedMarker.h"
#endif

namespace brisko {

namespace {
// A build with BRISKO_HAVE_ARUCO compiles neither use of this text, hence `maybe_unused`.
[[maybe_unused]] constexpr const char* kNoTracker =
    "this build has no marker tracker (OpenCV's ArUco module, libopencv-contrib-dev, was not installed when it was "
    "built); without --ar-source the AR games play with the simulated marker (the M key shows and hides it)";
}  // namespace

void AddAROptions(CLI::App& cli, ARCommandLine& options) {
  // CLI11 keeps a reference to the bound string and fills it while parsing, so `options` has to
  // live until the parse is done.
  cli.add_option("--ar-source", options.source,
                 "AR games: track the printed marker in a camera (/dev/video0) or a video file; "
                 "without it the marker is simulated and the M key shows and hides it");
  cli.add_option("--print-marker", options.printMarker, "Write the AR marker to print as a PNG file and exit");
}

int PrintMarker(const std::string& path) {
#ifdef BRISKO_HAVE_ARUCO
  std::string error;
  if (!WritePrintedMarker(path, &error)) {
    std::fprintf(stderr, "brisko: cannot write the marker to %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  std::printf("The AR marker is in %s: print it so that its black square is 8 to 15 cm wide.\n", path.c_str());
  return 0;
#else
  std::fprintf(stderr, "brisko: cannot print the marker: %s\n", kNoTracker);
  return 2;
#endif
}

bool InstallARCamera(const ARCommandLine& options, bool live, std::string* error) {
  if (options.source.empty()) {
    auto simulated = std::make_unique<SimulatedARBackend>();
    // A desktop has no sheet to show: it lies down by itself a second after
    // the camera opens.
    simulated->appearsAfterFrames = 60;
#ifdef BRISKO_HAVE_ARUCO
    simulated->face = PrintedMarkerFace();
#endif
    ARCamera::Install(std::move(simulated));
    return true;
  }
#ifdef BRISKO_HAVE_ARUCO
  std::string reason;
  std::unique_ptr<FrameSource> source = MakeVideoCaptureSource(options.source, &reason);
  // `reason` is shared by both steps, so the message names whichever one failed. Nothing has been
  // installed yet at this point.
  if (!source || !source->Open(&reason)) {
    if (error) *error = "AR source: " + reason;
    return false;
  }
  // The opening above was a trial. The backend receives the same source object, closed.
  source->Close();
  OpenCvARBackend::Options tracker;
  tracker.live = live;
  LogInfo("AR: tracking the printed marker in {}", options.source);
  ARCamera::Install(std::make_unique<OpenCvARBackend>(std::move(source), tracker));
  return true;
#else
  (void)live;
  if (error) *error = std::string("--ar-source: ") + kNoTracker;
  return false;
#endif
}

}  // namespace brisko
