#pragma once

#include <memory>
#include <string>

#include <opencv2/core/mat.hpp>
#include <opencv2/videoio.hpp>

#include "engine/ar_opencv/FrameSource.h"

namespace brisko {

// A camera (V4L2) by its device path, or a video file. Nothing but that
// device or file is ever opened: the text is never handed to a back end
// that would take it for a pipeline or an address.
class VideoCaptureSource : public FrameSource {
 public:
  // A source of `path` if it names a camera device ("/dev/video0") or an
  // existing regular file; nullptr and a reason otherwise.
  static std::unique_ptr<VideoCaptureSource> Make(const std::string& path, std::string* error);

  bool Open(std::string* error) override;
  void Close() override;
  bool Read(cv::Mat& picture, std::string* error) override;
  bool Rewind() override;
  [[nodiscard]] double framesPerSecond() const override;
  bool SetFocusMode(FocusMode mode) override;
  [[nodiscard]] std::string name() const override { return mPath; }
  [[nodiscard]] bool isCamera() const { return mCamera; }

 private:
  VideoCaptureSource(std::string path, bool camera) : mPath(std::move(path)), mCamera(camera) {}
  std::string mPath;
  bool mCamera;
  cv::VideoCapture mCapture;
};

// The module's one entry point, looked up by name when it is loaded: a new
// source of `path` (the caller owns it), or nullptr and a reason.
extern "C" FrameSource* BriskoMakeVideoCaptureSource(const std::string* path, std::string* error);
inline constexpr const char* kVideoCaptureEntryPoint = "BriskoMakeVideoCaptureSource";

}  // namespace brisko
