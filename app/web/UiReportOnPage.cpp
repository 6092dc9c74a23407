#include "app/web/UiReportOnPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>

#include "engine/render/Screen.h"

namespace brisko {

std::unique_ptr<UiReport> UiReportOnPage(UiReport::Clock::time_point pageStart) {
  if (emscripten_run_script_int("new URLSearchParams(window.location.search).has('ui-report') ? 1 : 0") == 0) {
    return nullptr;
  }
  // A line is JSON, so a JavaScript expression as it stands (its texts are
  // object paths, never a U+2028).
  auto publish = [](const std::string& line) {
    const std::string script = "window.briskoUi = " + line +
                               ";"
                               "window.briskoUiLines = (window.briskoUiLines || 0) + 1;"
                               "if (window.briskoTakesTouchesMs === undefined && window.briskoUi.pressable.length > 0)"
                               "  window.briskoTakesTouchesMs = performance.now();";
    emscripten_run_script(script.c_str());
  };
  // The drawing buffer's pixels (y up) to the canvas' CSS pixels (y down).
  auto toPage = [](Vector2 pixel) {
    double width = 1;
    double height = 1;
    emscripten_get_element_css_size("#canvas", &width, &height);
    const auto sx = static_cast<float>(width) / static_cast<float>(std::max(Screen::width, 1));
    const auto sy = static_cast<float>(height) / static_cast<float>(std::max(Screen::height, 1));
    return Vector2(pixel.x * sx, static_cast<float>(height) - pixel.y * sy);
  };
  return std::make_unique<UiReport>(publish, pageStart, toPage);
}

}  // namespace brisko
