#pragma once

#include <opencv2/aruco/dictionary.hpp>

namespace brisko {

// The ArUco dictionary the printed marker comes from (4x4 codes, 50 markers).
[[nodiscard]] const cv::Ptr<cv::aruco::Dictionary>& MarkerDictionary();

}  // namespace brisko
