#pragma once

// The one place the OpenGL entry points come from. libepoxy resolves them
// against whichever context SDL made current (GLX, EGL or the phone's GLES).
#include <epoxy/gl.h>
