#pragma once
// The browser has no display-less EGL platform (Mesa's surfaceless one draws the desktop's
// screenshots); asked for its display, this answers that there is none, so such a screenshot
// reports that it cannot be drawn here.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

template <class NativeDisplay>
EGLDisplay eglGetPlatformDisplayEXT(EGLenum, NativeDisplay, const EGLint*) {
  return EGL_NO_DISPLAY;
}
