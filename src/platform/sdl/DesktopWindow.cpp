#include "platform/sdl/DesktopWindow.h"

#include <SDL.h>

namespace sp {

std::unique_ptr<DesktopWindow> DesktopWindow::Open(Mode mode, int width, int height,
                                                   std::string& error) {
  if (mode == Mode::Offscreen) {
    auto gl = GlContext::Offscreen(width, height, error);
    if (!gl) return nullptr;
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(mode, nullptr, std::move(gl)));
  }
  // A touch screen sends touch events; the mouse events SDL would make of them are not wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to a driver that draws nowhere; a window there is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    error = "there is no display to open a window on";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Window* window =
      SDL_CreateWindow("Strikepoint", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto gl = GlContext::ForWindow(window, error);
  if (!gl) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(mode, window, std::move(gl)));
}

DesktopWindow::~DesktopWindow() {
  gl_.reset();
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool DesktopWindow::Resize(int width, int height, std::string& error) {
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    return true;
  }
  return gl_->Resize(width, height, error);
}

}  // namespace sp
