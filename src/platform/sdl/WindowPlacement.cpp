#include "platform/sdl/WindowPlacement.h"

#include "platform/sdl/DesktopWindow.h"

namespace sp {
namespace {

constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kFullScreen = "WindowFullScreen";

}  // namespace

WindowPlacement WindowPlacement::Read(const SettingsStore& store) {
  WindowPlacement placement;
  const int width = store.GetInt(kWidth, 0), height = store.GetInt(kHeight, 0);
  if (width >= kMinWidth && height >= kMinHeight && width <= kMaxSide && height <= kMaxSide)
    placement.width = width, placement.height = height;
  placement.fullScreen = store.GetInt(kFullScreen, 0) == 1;
  return placement;
}

void WindowPlacement::Write(SettingsStore& store, const DesktopWindow& window) {
  int width = 0, height = 0;
  window.WindowedSize(width, height);
  if (width >= kMinWidth && height >= kMinHeight) {
    store.SetInt(kWidth, width);
    store.SetInt(kHeight, height);
  }
  store.SetInt(kFullScreen, window.FullScreen() ? 1 : 0);
}

}  // namespace sp
