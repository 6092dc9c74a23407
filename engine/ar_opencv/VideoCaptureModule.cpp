// Loads the video capture module (VideoCaptureSource.cpp, built as a shared
// module of its own) the first time a camera or a video is asked for. The
// video libraries it pulls in are a couple of hundred shared libraries: linked
// into the game they would be loaded at every launch, before main().
#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/ar_opencv/FrameSource.h"
#include "engine/ar_opencv/VideoCaptureSource.h"

namespace brisko {

namespace {

using MakeSource = decltype(&BriskoMakeVideoCaptureSource);

// Beside the program first (an installed game), then where the build put it.
std::vector<std::filesystem::path> ModulePlaces() {
  std::vector<std::filesystem::path> places;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) places.push_back(self.parent_path() / BRISKO_VIDEO_CAPTURE_MODULE_NAME);
  places.emplace_back(BRISKO_VIDEO_CAPTURE_MODULE_BUILT);
  return places;
}

struct LoadedModule {
  MakeSource make = nullptr;
  std::string error;
};

// Loaded once and never unloaded: the sources it made run its code.
const LoadedModule& Module() {
  static const LoadedModule loaded = [] {
    LoadedModule module;
    std::string tried;
    for (const std::filesystem::path& place : ModulePlaces()) {
      std::error_code ec;
      if (!std::filesystem::exists(place, ec)) continue;
      void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) {
        const char* why = ::dlerror();
        tried += (tried.empty() ? "" : "; ") + std::string(why ? why : place.string());
        continue;
      }
      module.make = reinterpret_cast<MakeSource>(::dlsym(handle, kVideoCaptureEntryPoint));
      if (module.make != nullptr) return module;
      tried += (tried.empty() ? "" : "; ") + place.string() + " has no " + kVideoCaptureEntryPoint;
    }
    module.error = "the video capture module (" BRISKO_VIDEO_CAPTURE_MODULE_NAME ") cannot be loaded: " +
                   (tried.empty() ? std::string("it is not beside the program") : tried);
    return module;
  }();
  return loaded;
}

}  // namespace

std::unique_ptr<FrameSource> MakeVideoCaptureSource(const std::string& path, std::string* error) {
  const LoadedModule& module = Module();
  if (module.make == nullptr) {
    if (error) *error = module.error;
    return nullptr;
  }
  return std::unique_ptr<FrameSource>(module.make(&path, error));
}

}  // namespace brisko
