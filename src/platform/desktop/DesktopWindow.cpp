#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>

namespace sp {

std::unique_ptr<DesktopWindow> DesktopWindow::Open(Mode mode, int width, int height,
                                                   std::string& error) {
  if (mode == Mode::Offscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Pixels in memory only: no OpenGL behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // A touch screen sends touch events; the mouse events SDL would make of them are not wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to a driver that draws nowhere; a window there is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (mode == Mode::OnScreen && (driver == "offscreen" || driver == "dummy")) {
    error = "there is no display to open a window on";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  Uint32 flags = mode == Mode::OnScreen ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
  SDL_Window* window = SDL_CreateWindow("Strikepoint", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer =
      mode == Mode::OnScreen
          ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(mode, window, renderer));
}

DesktopWindow::~DesktopWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::OutputSize(int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
    SDL_GetWindowSize(window_, &width, &height);
}

void DesktopWindow::Present() {
  SDL_RenderPresent(renderer_);
}

bool DesktopWindow::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height,
                               std::string& error) const {
  OutputSize(width, height);
  rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
      0) {
    error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace sp
