#pragma once
// The window's size and full-screen state, kept in the settings store under the window's own keys
// ("WindowWidth", "WindowHeight", "WindowFullScreen"), so the next start opens it as the player
// left it. A stored size the window cannot have (below its least, above 16384 pixels a side, or
// not an int) opens it at 1280 x 720.
#include "platform/store/SettingsStore.h"

namespace sp {

class DesktopWindow;

struct WindowPlacement {
  static constexpr int kMinWidth = 320, kMinHeight = 180;
  static constexpr int kMaxSide = 16384;

  int width = 1280, height = 720;
  bool fullScreen = false;

  static WindowPlacement Read(const SettingsStore& store);
  // Stores the window's windowed size and whether it is full screen.
  static void Write(SettingsStore& store, const DesktopWindow& window);
};

}  // namespace sp
