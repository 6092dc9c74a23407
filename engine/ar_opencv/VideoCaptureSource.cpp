#include "engine/ar_opencv/VideoCaptureSource.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace brisko {

namespace {
bool IsCameraDevice(const std::string& path) {
  struct stat info {};
  return path.starts_with("/dev/video") && ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}
}  // namespace

std::unique_ptr<VideoCaptureSource> VideoCaptureSource::Make(const std::string& path, std::string* error) {
  if (path.starts_with("/dev/video")) {
    if (IsCameraDevice(path)) return std::unique_ptr<VideoCaptureSource>(new VideoCaptureSource(path, true));
    if (error) *error = path + " is not a camera on this machine";
    return nullptr;
  }
  // FFmpeg would read a name with % in it as a numbered series of files.
  if (path.find('%') != std::string::npos) {
    if (error) *error = "a video file name may not contain %: " + path;
    return nullptr;
  }
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(path, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    if (error) *error = "there is no video file " + path;
    return nullptr;
  }
  // An absolute path: a reader never takes it for a protocol ("x:...").
  return std::unique_ptr<VideoCaptureSource>(new VideoCaptureSource(file.string(), false));
}

bool VideoCaptureSource::Open(std::string* error) {
  if (mCapture.isOpened()) return true;
  bool opened = false;
  try {
    if (mCamera) {
      opened = mCapture.open(mPath, cv::CAP_V4L2);
    } else {
      // FFmpeg reads the usual containers; OpenCV's own reader is there for
      // its MJPEG files when FFmpeg is not.
      opened = mCapture.open(mPath, cv::CAP_FFMPEG) || mCapture.open(mPath, cv::CAP_OPENCV_MJPEG);
    }
  } catch (const cv::Exception&) {
    opened = false;
  }
  if (!opened) {
    if (error) *error = mCamera ? "cannot open the camera " + mPath : "cannot read " + mPath + " as a video";
    return false;
  }
  return true;
}

void VideoCaptureSource::Close() { mCapture.release(); }

bool VideoCaptureSource::Read(cv::Mat& picture, std::string* error) {
  bool read = false;
  try {
    read = mCapture.read(picture) && !picture.empty();
  } catch (const cv::Exception&) {
    read = false;
  }
  if (!read && error) *error = mCamera ? "the camera " + mPath + " sends no pictures" : "the end of " + mPath;
  return read;
}

bool VideoCaptureSource::Rewind() {
  if (mCamera) return false;
  // Reopening works for every reader; seeking does not for all of them.
  Close();
  return Open(nullptr);
}

double VideoCaptureSource::framesPerSecond() const {
  if (mCamera) return 0;
  const double fps = mCapture.get(cv::CAP_PROP_FPS);
  return fps > 1 && fps < 1000 ? fps : 30;
}

bool VideoCaptureSource::SetFocusMode(FocusMode mode) {
  if (!mCamera || !mCapture.isOpened()) return false;
  const bool continuous = mode == FocusMode::kContinuousAuto;
  return mCapture.set(cv::CAP_PROP_AUTOFOCUS, continuous ? 1 : 0);
}

extern "C" FrameSource* BriskoMakeVideoCaptureSource(const std::string* path, std::string* error) {
  return VideoCaptureSource::Make(*path, error).release();
}

}  // namespace brisko
