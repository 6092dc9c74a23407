/*
 * Turns pictures from a frame source into marker poses and a texture for the game. In live mode a
 * worker thread reads and detects, then publishes its newest result under mMutex, and Poll takes
 * it; otherwise Poll does both steps itself. The source and detector therefore belong to one
 * thread at a time, and the texture is touched only from Poll. Stop must join the worker before
 * the source is closed.
 */
#include "engine/ar_opencv/OpenCvARBackend.h"

#include <chrono>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace brisko {

OpenCvARBackend::OpenCvARBackend(std::unique_ptr<FrameSource> source, Options options)
    : mSource(std::move(source)), mOptions(options) {}

OpenCvARBackend::~OpenCvARBackend() { Stop(); }

bool OpenCvARBackend::Start(std::string* error) {
  if (mStarted) return true;
  if (!mSource->Open(error)) return false;
  // One core for the search: the game and a software renderer need the rest.
  cv::setNumThreads(1);
  mStarted = true;
  // Reset before the worker exists, so no lock is needed here.
  mPublished = mTaken = 0;
  mFailed = false;
  mStopping = false;
  if (mOptions.live) mWorker = std::thread([this] { Work(); });
  return true;
}

void OpenCvARBackend::Stop() {
  if (!mStarted) return;
  // Still joinable if the worker has already returned after a failed read; it must be joined then
  // too, or destroying the thread object would terminate the program.
  if (mWorker.joinable()) {
    {
      std::lock_guard lock(mMutex);
      // Set under the lock so that the worker cannot miss the wake-up between testing this flag
      // and going to sleep.
      mStopping = true;
    }
    mWake.notify_all();
    mWorker.join();
  }
  mSource->Close();
  mStarted = false;
  mPaused = false;
}

void OpenCvARBackend::SetPaused(bool paused) {
  {
    std::lock_guard lock(mMutex);
    mPaused = paused;
  }
  mWake.notify_all();
}

bool OpenCvARBackend::SetFocusMode(FocusMode mode) {
  if (!mOptions.live || !mStarted) return mSource->SetFocusMode(mode);
  // The worker owns the camera while it runs: it sets the focus between pictures.
  std::lock_guard lock(mMutex);
  // True means the wish was noted, not that the camera obeyed. A newer wish replaces one the
  // worker has not yet picked up.
  mFocusWanted = mode;
  return true;
}

bool OpenCvARBackend::ReadNext(cv::Mat& picture, std::string* error) {
  if (mSource->Read(picture, error)) return true;
  // At the end of a looping source this starts over and reads once more. If rewinding is refused,
  // the first read's error stands.
  return mSource->Rewind() && mSource->Read(picture, error);
}

CameraIntrinsics OpenCvARBackend::LensFor(const cv::Mat& picture) const {
  return CameraIntrinsics::FromFieldOfView(picture.cols, picture.rows, mOptions.horizontalFieldOfView);
}

ARBackend::PollResult OpenCvARBackend::Poll(ARFrame& frame, std::string* error) {
  if (!mStarted) return PollResult::kNothingNew;
  if (mOptions.live) {
    std::lock_guard lock(mMutex);
    if (mFailed) {
      if (error) *error = mFailure;
      return PollResult::kSourceFailed;
    }
    // The counters differ when something new is waiting. With 5 published and 3 taken, picture 4
    // was overwritten, so only picture 5 is shown and mTaken becomes 5.
    if (mPublished == mTaken) return PollResult::kNothingNew;
    // Swapping exchanges the buffers without copying pixels, which keeps the lock short; the
    // game's old buffer goes back to the worker for reuse.
    std::swap(mPublishedPicture, mTakenPicture);
    mDetection = mPublishedDetection;
    mTaken = mPublished;
  } else {
    if (!ReadNext(mTakenPicture, error)) return PollResult::kSourceFailed;
    mDetection = mDetector.Detect(mTakenPicture, LensFor(mTakenPicture));
  }
  mLens = LensFor(mTakenPicture);
  ShowPicture(mTakenPicture);
  frame.markerSeen = mDetection.found;
  frame.pose = mDetection.pose;
  return PollResult::kFrame;
}

void OpenCvARBackend::ShowPicture(const cv::Mat& picture) {
  if (picture.empty()) return;
  if (!mPicture || mPicture->width() != picture.cols || mPicture->height() != picture.rows) {
    mPicture = std::make_shared<Texture>("camera picture", picture.cols, picture.rows);
    mPicture->streamed = true;
    mPicture->repeat = false;
  }
  const int code = picture.channels() == 1   ? cv::COLOR_GRAY2RGBA
                   : picture.channels() == 4 ? cv::COLOR_BGRA2RGBA
                                             : cv::COLOR_BGR2RGBA;
  cv::cvtColor(picture, mRgba, code);
  // Textures keep their rows bottom-up; camera pictures come top-down.
  cv::Mat rows(picture.rows, picture.cols, CV_8UC4, mPicture->WritablePixels().data());
  // The target already has the right size and type, so flip writes straight into the texture's own
  // pixels instead of allocating.
  cv::flip(mRgba, rows, 0);
  mPicture->Apply();
}

void OpenCvARBackend::Work() {
  using Clock = std::chrono::steady_clock;
  const double fps = mSource->framesPerSecond();
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(fps > 0 ? 1 / fps : 0));
  Clock::time_point due = Clock::now();
  cv::Mat picture;
  while (true) {
    std::optional<FocusMode> focus;
    {
      std::unique_lock lock(mMutex);
      // A paused worker sleeps here, before its next read; stopping wakes it even while paused.
      mWake.wait(lock, [this] { return mStopping || !mPaused; });
      if (mStopping) return;
      focus = std::exchange(mFocusWanted, std::nullopt);
    }
    // Done outside the lock, so a slow camera call does not hold up Poll.
    if (focus && !mSource->SetFocusMode(*focus)) LogDebug("The AR camera {} keeps its focus", mSource->name());
    std::string error;
    if (!ReadNext(picture, &error)) {
      std::lock_guard lock(mMutex);
      // The worker ends here, and Poll reports the failure on each call until the backend is
      // stopped and started again.
      mFailed = true;
      mFailure = error;
      return;
    }
    const MarkerDetection detection = mDetector.Detect(picture, LensFor(picture));
    {
      std::lock_guard lock(mMutex);
      std::swap(mPublishedPicture, picture);
      mPublishedDetection = detection;
      ++mPublished;
    }
    if (fps <= 0) continue;  // a camera paces itself
    // A file plays at its own rate; after a pause it carries on from now.
    due += period;
    const Clock::time_point now = Clock::now();
    // Short delays are made up: at 25 pictures a second, a 200 ms stall is followed by pictures
    // without waiting until the schedule is met. More than a second behind, the backlog is
    // dropped.
    if (due < now - std::chrono::seconds(1)) due = now;
    std::unique_lock lock(mMutex);
    // The result is true only when stopping; reaching the due time gives false and the loop goes
    // on. A pause does not end this wait but takes hold at the top of the loop.
    if (mWake.wait_until(lock, due, [this] { return mStopping; })) return;
  }
}

}  // namespace brisko
