#pragma once
// An OpenGL ES 3.0 context to draw in, on one of two surfaces: a window's own (through SDL), or
// a framebuffer in memory on Mesa's surfaceless EGL platform, which needs no display at all (the
// software renderer llvmpipe draws it; tests and CI take screenshots this way). On a window
// where no ES context can be had, a desktop OpenGL 3.3 core context serves instead; the drawing
// code keeps to what both have in common.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace sp {

class GlContext {
 public:
  // A context on the window's surface; nullptr with the reason in `error`.
  static std::unique_ptr<GlContext> ForWindow(SDL_Window* window, std::string& error);
  // A context drawing into a width x height framebuffer in memory.
  static std::unique_ptr<GlContext> Offscreen(int width, int height, std::string& error);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // Whether shaders are written for desktop OpenGL (#version 330 core) rather than ES.
  bool DesktopGl() const { return desktopGl_; }
  // Makes this context current and binds the framebuffer that shows (or is read back).
  void Bind();
  // The size of the surface in pixels.
  void Size(int& width, int& height) const;
  // A new size for the framebuffer in memory (a window's surface follows its window); false
  // with the reason in `error` when it cannot be made.
  bool Resize(int width, int height, std::string& error);
  // Shows what was drawn (on a window); in memory, finishes the drawing.
  void Present();
  // The pixels drawn so far, 8-bit RGBA, rows top to bottom.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error);

 private:
  GlContext() = default;
  bool MakeFramebuffer(int width, int height, std::string& error);

  SDL_Window* window_ = nullptr;
  void* sdlContext_ = nullptr;  // SDL_GLContext
  void* eglDisplay_ = nullptr;  // EGLDisplay
  void* eglContext_ = nullptr;  // EGLContext
  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool desktopGl_ = false;
};

}  // namespace sp
