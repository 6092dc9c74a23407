#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <opencv2/core/mat.hpp>

#include "engine/ar/ARBackend.h"
#include "engine/ar_opencv/FrameSource.h"
#include "engine/ar_opencv/MarkerDetector.h"

namespace brisko {

// The real tracker: looks for the printed marker in every picture of a
// camera or a video file with OpenCV's ArUco detector, and solves its pose.
//
// Live (the default), a worker thread reads and searches pictures as they
// come (a file at its own frame rate, from the start again at its end), and
// each Poll takes the newest result, so a slow camera never holds up a
// frame. Stepped, each Poll reads and searches the next picture itself:
// screenshots and tests see the same pictures every run.
class OpenCvARBackend : public ARBackend {
 public:
  struct Options {
    bool live = true;
    // Pictures in a row without the marker before it is lost: a blurred
    // picture or two does not stop a game.
    int missedFramesBeforeLost = 3;
    float horizontalFieldOfView = CameraIntrinsics::kDefaultHorizontalDegrees;
  };

  OpenCvARBackend(std::unique_ptr<FrameSource> source, Options options);
  ~OpenCvARBackend() override;
  OpenCvARBackend(const OpenCvARBackend&) = delete;
  OpenCvARBackend& operator=(const OpenCvARBackend&) = delete;

  bool Start(std::string* error) override;
  void Stop() override;
  void SetPaused(bool paused) override;
  bool SetFocusMode(FocusMode mode) override;
  PollResult Poll(ARFrame& frame, std::string* error) override;
  [[nodiscard]] std::shared_ptr<Texture> picture() const override { return mPicture; }
  [[nodiscard]] const CameraIntrinsics& intrinsics() const override { return mLens; }
  [[nodiscard]] int missedFramesBeforeLost() const override { return mOptions.missedFramesBeforeLost; }
  [[nodiscard]] std::string markerName() const override { return kPrintedMarkerName; }

  // The last detection, with the marker's corners in the picture (tests).
  [[nodiscard]] const MarkerDetection& lastDetection() const { return mDetection; }

 private:
  // Reads the next picture, from the start again at the end of a file.
  bool ReadNext(cv::Mat& picture, std::string* error);
  void Work();
  void ShowPicture(const cv::Mat& bgr);
  [[nodiscard]] CameraIntrinsics LensFor(const cv::Mat& picture) const;

  std::unique_ptr<FrameSource> mSource;
  Options mOptions;
  MarkerDetector mDetector;  // the worker's while live
  CameraIntrinsics mLens;
  std::shared_ptr<Texture> mPicture;
  cv::Mat mRgba;
  MarkerDetection mDetection;
  bool mStarted = false;

  // Shared with the worker.
  std::thread mWorker;
  std::mutex mMutex;
  std::condition_variable mWake;
  bool mStopping = false;
  bool mPaused = false;
  std::optional<FocusMode> mFocusWanted;
  std::uint64_t mPublished = 0, mTaken = 0;
  cv::Mat mPublishedPicture;
  MarkerDetection mPublishedDetection;
  bool mFailed = false;
  std::string mFailure;
  cv::Mat mTakenPicture;
};

}  // namespace brisko
