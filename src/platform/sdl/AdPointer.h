#pragma once
// Hands the window's pointer to a full-screen ad while it covers the game: the left mouse button
// and every finger press and release its buttons, in the game's screen pixels. The game's own
// input sees none of these events meanwhile.
union SDL_Event;

namespace sp {

class FullScreenAd;
class Viewport;

class AdPointer {
 public:
  static void Route(FullScreenAd& ad, const Viewport& view, const SDL_Event& event);
};

}  // namespace sp
