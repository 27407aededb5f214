#pragma once
// The SDL window and its renderer. On screen it is a resizable window with an accelerated
// renderer synchronised to the display; for screenshots it uses SDL's offscreen video driver and
// the software renderer, so it needs no display at all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace sp {

class DesktopWindow {
 public:
  enum class Mode { OnScreen, Offscreen };

  // Starts SDL video and opens the window; nullptr with the reason in `error` when it cannot
  // (no display, for one).
  static std::unique_ptr<DesktopWindow> Open(Mode mode, int width, int height, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  Mode GetMode() const { return mode_; }
  // The size of the drawing area in pixels.
  void OutputSize(int& width, int& height) const;
  void Present();
  // The pixels drawn so far in this frame, 8-bit RGBA, rows top to bottom.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height,
                  std::string& error) const;

 private:
  DesktopWindow(Mode mode, SDL_Window* window, SDL_Renderer* renderer)
      : mode_(mode), window_(window), renderer_(renderer) {}

  Mode mode_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace sp
