#pragma once

#include <memory>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>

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

// A camera (V4L2) by its device path ("/dev/video0") or an existing video
// file; nullptr and a reason otherwise. Its reader and the video libraries
// under it are a module of their own (VideoCaptureSource.h), loaded the first
// time a source is asked for, so a game that never opens a camera never
// loads them.
std::unique_ptr<FrameSource> MakeVideoCaptureSource(const std::string& path, std::string* error);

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
