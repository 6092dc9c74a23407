#pragma once

#include <string>

namespace CLI {
class App;
}

namespace brisko {

// The AR half of the command line: --ar-source and --print-marker.
struct ARCommandLine {
  std::string source;       // a camera ("/dev/video0") or a video file; empty: the simulated marker
  std::string printMarker;  // write the marker to print here, then exit
};

void AddAROptions(CLI::App& cli, ARCommandLine& options);

// Writes the marker to print; the process exit code.
int PrintMarker(const std::string& path);

// Installs the AR camera the command line asks for: the real tracker on
// its source, or the simulated marker (the M key shows and hides it). A
// source is opened once here, so a missing camera or an unreadable file is
// reported before the game starts. `live`: pictures as they come (a
// window); otherwise one a frame, the same every run (screenshots,
// headless). False and a reason when it cannot.
bool InstallARCamera(const ARCommandLine& options, bool live, std::string* error);

}  // namespace brisko
