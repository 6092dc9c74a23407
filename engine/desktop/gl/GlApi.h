#pragma once

// The one place the OpenGL entry points come from. libepoxy resolves them
// against whichever context SDL made current (GLX, EGL or the phone's GLES);
// in the browser they are WebGL 2's, as OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
