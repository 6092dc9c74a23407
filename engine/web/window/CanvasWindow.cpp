// AppWindow in the browser: the page's canvas with a WebGL 2 context (the
// renderer's OpenGL ES 3.0). The canvas's drawing buffer follows its CSS
// size times the device pixel ratio (FollowCssSize, once a frame), so the
// picture stays sharp on a phone and follows rotation.
#include <emscripten/html5.h>

#include <cmath>

#include "engine/desktop/window/AppWindow.h"
#include "engine/log/Log.h"
#include "engine/web/window/CanvasSize.h"

namespace brisko {

namespace {
constexpr const char* kCanvas = "#canvas";
}

std::unique_ptr<AppWindow> AppWindow::Open(const Options& /*options*/, std::string* error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.depth = true;
  attributes.stencil = true;
  attributes.antialias = false;  // the renderer draws into a frame target of its own
  // Screen captures read the drawn frame back, not the canvas.
  attributes.preserveDrawingBuffer = false;
  FollowCssSize();
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    if (error) *error = "this browser has no WebGL 2";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<AppWindow> window(new AppWindow());
  window->mContext = reinterpret_cast<void*>(context);
  window->mDialect = GlslDialect::kEs300;
  // The browser paces the frames (requestAnimationFrame).
  window->mVsync = true;
  LogInfo(std::string("WebGL: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
          reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return window;
}

AppWindow::~AppWindow() {
  if (mContext != nullptr) {
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<intptr_t>(mContext)));
  }
}

void AppWindow::DrawableSize(int& width, int& height) const {
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
}

// The page lays the canvas out; a size asked for is its CSS size.
void AppWindow::Resize(int width, int height) {
  emscripten_set_element_css_size(kCanvas, static_cast<double>(width), static_cast<double>(height));
  FollowCssSize();
}

// The browser shows the frame when the main loop's callback returns.
void AppWindow::Present() {}

void FollowCssSize() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int current = 0, currentHeight = 0;
  emscripten_get_canvas_element_size(kCanvas, &current, &currentHeight);
  if (current != width || currentHeight != height) emscripten_set_canvas_element_size(kCanvas, width, height);
}

}  // namespace brisko
