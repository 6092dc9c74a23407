/*
 * Builds the dictionary on the first call and returns that same one afterwards.
 */
#include "engine/ar_opencv/MarkerDictionary.h"

namespace brisko {

const cv::Ptr<cv::aruco::Dictionary>& MarkerDictionary() {
  static const cv::Ptr<cv::aruco::Dictionary> dictionary = cv::aruco::getPredefinedDictionary(cv::aruco::DICT_4X4_50);
  return dictionary;
}

}  // namespace brisko
