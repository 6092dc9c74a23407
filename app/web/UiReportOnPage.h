#pragma once

#include <memory>

#include "app/UiReport.h"

namespace brisko {

// The UI report of the browser build, for a test driving the page: when the
// page's address asks for it (`?ui-report`), each line is published on the
// page as `window.briskoUi` (the line parsed) and counted in
// `window.briskoUiLines`, with the centres in CSS pixels from the canvas'
// top left corner; `window.briskoTakesTouchesMs` is when the first widget
// took presses (performance.now()). Nothing unless asked: the report lays
// the UI out each frame.
[[nodiscard]] std::unique_ptr<UiReport> UiReportOnPage(UiReport::Clock::time_point pageStart);

}  // namespace brisko
