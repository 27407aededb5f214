#pragma once
// In the browser the renderer draws with WebGL 2, which emscripten offers as OpenGL ES 3.0: its
// functions are linked directly, so no loader stands between.
#include <GLES3/gl3.h>
