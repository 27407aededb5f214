#include "platform/sdl/DesktopWindow.h"

#include <SDL.h>

namespace sp {
namespace {

// The game's icon: a white crosshair in a red ring on a dark round plate, drawn in code.
void SetIcon(SDL_Window* window) {
  constexpr int kSize = 64;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  auto* pixels = static_cast<Uint32*>(icon->pixels);
  const int pitch = icon->pitch / 4;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
      const float r = SDL_sqrtf(dx * dx + dy * dy);
      Uint8 red = 0, green = 0, blue = 0, alpha = 0;
      if (r < 31) red = 28, green = 34, blue = 44, alpha = 255;  // the plate
      if (r >= 19 && r < 25) red = 220, green = 40, blue = 40;   // the ring
      const bool cross = (SDL_fabsf(dx) < 2.5f || SDL_fabsf(dy) < 2.5f) && r < 29 && r > 6;
      if (cross) red = 240, green = 240, blue = 240;
      pixels[y * pitch + x] = SDL_MapRGBA(icon->format, red, green, blue, alpha);
    }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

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
  SetIcon(window);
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

void DesktopWindow::SetFullScreen(bool full) {
  if (!window_ || full == FullScreen()) return;
  if (full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool DesktopWindow::FullScreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::WindowedSize(int& width, int& height) const {
  if (!window_) return OutputSize(width, height);
  // Full screen, SDL reports the screen's size; the window's own comes back with it.
  if (FullScreen() && windowedWidth_ > 0) {
    width = windowedWidth_, height = windowedHeight_;
    return;
  }
  SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace sp
