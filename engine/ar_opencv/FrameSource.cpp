/*
 * Plays stored pictures through an index that Open and Rewind reset; without looping, Rewind
 * refuses and reads keep failing.
 */
#include "engine/ar_opencv/FrameSource.h"

namespace brisko {

bool PictureListSource::Open(std::string* error) {
  if (mPictures.empty()) {
    if (error) *error = "no pictures";
    return false;
  }
  mNext = 0;
  return true;
}

bool PictureListSource::Read(cv::Mat& picture, std::string* error) {
  if (mNext >= mPictures.size()) {
    if (error) *error = "the end of the pictures";
    return false;
  }
  // A deep copy, so a caller writing into its buffer cannot alter a picture that will be played
  // again.
  mPictures[mNext++].copyTo(picture);
  return true;
}

bool PictureListSource::Rewind() {
  if (!mLoop) return false;
  mNext = 0;
  return true;
}

}  // namespace brisko
