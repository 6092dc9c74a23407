#pragma once

#include <memory>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>
#include <opencv2/videoio.hpp>

#include "engine/ar/ARBackend.h"

namespace brisko {

// Where camera pictures come from: a camera, a video file, or pictures made
// by a test. Read from one thread at a time.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  virtual bool Open(std::string* error) = 0;
  virtual void Close() = 0;
  // The next picture (BGR or grey). False at the end of a file or when a
  // camera fails; `error` says which.
  virtual bool Read(cv::Mat& picture, std::string* error) = 0;
  // Back to the first picture; false for a live camera.
  virtual bool Rewind() = 0;
  // Pictures a second a file is played at; 0 for a camera, which paces itself.
  [[nodiscard]] virtual double framesPerSecond() const = 0;
  virtual bool SetFocusMode(FocusMode mode) = 0;
  // For messages: the device or file.
  [[nodiscard]] virtual std::string name() const = 0;
};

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

// Pictures given up front (tests, benchmarks), played in order, from the
// start again after the last when `loop` is set.
class PictureListSource : public FrameSource {
 public:
  explicit PictureListSource(std::vector<cv::Mat> pictures, bool loop = false, double framesPerSecond = 30)
      : mPictures(std::move(pictures)), mLoop(loop), mFps(framesPerSecond) {}

  bool Open(std::string* error) override;
  void Close() override {}
  bool Read(cv::Mat& picture, std::string* error) override;
  bool Rewind() override;
  [[nodiscard]] double framesPerSecond() const override { return mFps; }
  bool SetFocusMode(FocusMode /*mode*/) override { return false; }
  [[nodiscard]] std::string name() const override { return "pictures"; }

 private:
  std::vector<cv::Mat> mPictures;
  bool mLoop;
  double mFps;
  size_t mNext = 0;
};

}  // namespace brisko
