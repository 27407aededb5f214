#pragma once
// Where the game is drawn: on screen a resizable SDL window with an OpenGL ES 3 context
// synchronised to the display, with the game's icon, that goes full screen and back; for
// screenshots a framebuffer in memory on Mesa's surfaceless EGL platform, so it needs no display
// at all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/GlContext.h"

struct SDL_Window;

namespace sp {

class DesktopWindow {
 public:
  enum class Mode { OnScreen, Offscreen };

  // Opens the window (or the framebuffer in memory) with its context; nullptr with the reason
  // in `error` when it cannot (no display, for one).
  static std::unique_ptr<DesktopWindow> Open(Mode mode, int width, int height, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // The SDL window on screen; nullptr offscreen.
  SDL_Window* Window() const { return window_; }
  GlContext& Gl() const { return *gl_; }
  Mode GetMode() const { return mode_; }
  // The size of the drawing area in pixels.
  void OutputSize(int& width, int& height) const { gl_->Size(width, height); }
  // A new size: the window's, or the framebuffer's in memory.
  bool Resize(int width, int height, std::string& error);
  // Full screen on the window's display, or back to the window; offscreen nothing changes.
  void SetFullScreen(bool full);
  bool FullScreen() const;
  // The window's own size while it is not full screen, in screen coordinates.
  void WindowedSize(int& width, int& height) const;
  void Present() { gl_->Present(); }
  // The pixels drawn so far in this frame, 8-bit RGBA, rows top to bottom.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height,
                  std::string& error) const {
    return gl_->ReadPixels(rgba, width, height, error);
  }

 private:
  DesktopWindow(Mode mode, SDL_Window* window, std::unique_ptr<GlContext> gl)
      : mode_(mode), window_(window), gl_(std::move(gl)) {}

  Mode mode_;
  SDL_Window* window_;
  std::unique_ptr<GlContext> gl_;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // kept while full screen
};

}  // namespace sp
