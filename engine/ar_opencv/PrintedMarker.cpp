/*
 * Draws one marker, always with the same dictionary and id, as a grey picture with a white margin,
 * as a grid of ink cells, or as a PNG file made from that picture.
 */
#include "engine/ar_opencv/PrintedMarker.h"

#include <opencv2/aruco.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/ar_opencv/MarkerDictionary.h"
#include "engine/render/PngFile.h"

namespace brisko {

cv::Mat PrintedMarkerImage(int markerPixels) {
  cv::Mat marker;
  cv::aruco::drawMarker(MarkerDictionary(), kPrintedMarkerId, markerPixels, marker, 1);
  cv::Mat printed;
  // The default 600 gives a margin of 100, so the sheet is 800 pixels wide and the margin is as
  // wide as one marker cell.
  const int margin = PrintedMarkerMargin(markerPixels);
  cv::copyMakeBorder(marker, printed, margin, margin, margin, margin, cv::BORDER_CONSTANT, cv::Scalar(255));
  return printed;
}

MarkerFace PrintedMarkerFace() {
  // Six pixels across: one per cell of the 4 x 4 code and its border.
  constexpr int kCells = 6;
  cv::Mat marker;
  cv::aruco::drawMarker(MarkerDictionary(), kPrintedMarkerId, kCells, marker, 1);
  MarkerFace face;
  face.markerCells = kCells;
  face.cells = kCells + 2;
  face.ink.assign(static_cast<std::size_t>(face.cells * face.cells), 0);
  for (int r = 0; r < kCells; ++r) {
    for (int c = 0; c < kCells; ++c) {
      // The + 1 steps over the white margin: with 8 cells to a row, marker cell (0, 0) lands at
      // index 9. Cells not written here stay 0, without ink.
      face.ink[static_cast<std::size_t>((r + 1) * face.cells + c + 1)] = marker.at<std::uint8_t>(r, c) < 128 ? 1 : 0;
    }
  }
  return face;
}

bool WritePrintedMarker(const std::filesystem::path& path, std::string* error, int markerPixels) {
  const cv::Mat printed = PrintedMarkerImage(markerPixels);
  // PNG rows here run bottom-up, RGBA.
  cv::Mat rgba;
  cv::cvtColor(printed, rgba, cv::COLOR_GRAY2RGBA);
  cv::flip(rgba, rgba, 0);
  return WritePng(path, rgba.cols, rgba.rows, rgba.ptr<std::uint8_t>(), error);
}

}  // namespace brisko
