#pragma once

// The GL every renderer file uses: desktop OpenGL 3.3 core through libepoxy, or OpenGL ES 3.0
// (WebGL2) in the browser.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
