#include "platform/gl/GlContext.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SP_LEAK_CHECKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define SP_LEAK_CHECKS 1
#endif
#ifdef SP_LEAK_CHECKS
#include <dlfcn.h>
#include <link.h>
#endif

namespace sp {
namespace {

// Mesa's drivers keep some of their memory in their globals until the process ends, and EGL
// unloads them before the leak checker of a sanitized build looks, which then reports that
// memory as lost. Such a build keeps the drivers loaded (what EGL loaded stays loaded), so the
// checker still sees where that memory belongs. The thread-local blocks of the libraries Mesa
// probes and unloads again are left out of the checker's scan: it would read them after they
// were freed and crash.
void KeepDriversLoaded() {
#ifdef SP_LEAK_CHECKS
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("_dri.so") != std::string::npos ||
            name.find("EGL_mesa") != std::string::npos ||
            name.find("libgallium") != std::string::npos)
          dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

#ifdef SP_LEAK_CHECKS
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

std::unique_ptr<GlContext> GlContext::ForWindow(SDL_Window* window, std::string& error) {
  std::unique_ptr<GlContext> gl(new GlContext());
  gl->window_ = window;
  struct Version {
    int profile, major, minor;
  };
  for (Version v :
       {Version{SDL_GL_CONTEXT_PROFILE_ES, 3, 0}, Version{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}}) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, v.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, v.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, v.minor);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    gl->sdlContext_ = SDL_GL_CreateContext(window);
    if (gl->sdlContext_) {
      gl->desktopGl_ = v.profile == SDL_GL_CONTEXT_PROFILE_CORE;
      break;
    }
  }
  if (!gl->sdlContext_) {
    error = std::string("cannot create an OpenGL context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, gl->sdlContext_);
  SDL_GL_SetSwapInterval(1);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  gl->width_ = w, gl->height_ = h;
  return gl;
}

std::unique_ptr<GlContext> GlContext::Offscreen(int width, int height, std::string& error) {
  std::unique_ptr<GlContext> gl(new GlContext());
  EGLDisplay display =
      eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    error =
        "cannot start EGL without a display (Mesa's surfaceless platform; install "
        "libegl-mesa0 and libgl1-mesa-dri)";
    return nullptr;
  }
  gl->eglDisplay_ = display;
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  eglChooseConfig(display, configAttributes, &config, 1, &configs);
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, configs > 0 ? config : EGL_NO_CONFIG_KHR,
                                        EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    error = "cannot create an OpenGL ES 3.0 context without a display";
    return nullptr;
  }
  gl->eglContext_ = context;
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    error = "cannot use the OpenGL ES context without a surface";
    return nullptr;
  }
  KeepDriversLoaded();
  if (!gl->MakeFramebuffer(width, height, error)) return nullptr;
  return gl;
}

bool GlContext::MakeFramebuffer(int width, int height, std::string& error) {
  if (framebuffer_) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
  }
  width_ = width, height_ = height;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "cannot make a framebuffer of " + std::to_string(width) + " x " +
            std::to_string(height) + " pixels";
    return false;
  }
  return true;
}

GlContext::~GlContext() {
  if (sdlContext_) {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(sdlContext_));
    return;
  }
  if (eglDisplay_) {
    if (eglContext_) {
      if (framebuffer_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
      }
      eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(eglDisplay_, eglContext_);
    }
    eglTerminate(eglDisplay_);
  }
}

void GlContext::Bind() {
  if (sdlContext_) {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(sdlContext_));
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
  } else {
    eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, eglContext_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlContext::Size(int& width, int& height) const {
  if (window_) {
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return;
  }
  width = width_, height = height_;
}

bool GlContext::Resize(int width, int height, std::string& error) {
  if (window_ || (width == width_ && height == height_)) return true;
  Bind();
  return MakeFramebuffer(width, height, error);
}

void GlContext::Present() {
  if (window_)
    SDL_GL_SwapWindow(window_);
  else
    glFinish();
}

bool GlContext::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height,
                           std::string& error) {
  Size(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  if (glGetError() != GL_NO_ERROR) {
    error = "cannot read the frame back";
    return false;
  }
  rgba.resize(bottomUp.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
  return true;
}

}  // namespace sp
