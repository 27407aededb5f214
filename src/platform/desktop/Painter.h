#pragma once
// Drawing primitives of the desktop window in window pixels: filled and outlined rectangles,
// circles, thick lines, and texts of coloured runs wrapped into a box and centred in it.
#include <string>
#include <vector>

#include "platform/desktop/Rgba.h"
#include "platform/ui/UiRect.h"

struct SDL_Renderer;

namespace sp {

class FontCache;

class Painter {
 public:
  Painter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

  SDL_Renderer* Renderer() const { return renderer_; }
  FontCache& Fonts() const { return fonts_; }

  void Clear(const Rgba& colour);
  void FillRect(const UiRect& r, const Rgba& colour);
  void Outline(const UiRect& r, const Rgba& colour, float thickness);
  void FillCircle(float cx, float cy, float radius, const Rgba& colour);
  void Line(float x1, float y1, float x2, float y2, float thickness, const Rgba& colour);

  struct Run {
    std::string text;
    Rgba colour;
  };
  // Lays the runs out in lines no wider than the box (breaking at spaces and at '\n'), each line
  // centred, the block centred vertically; a word wider than the box gets a line of its own.
  void Text(const std::vector<Run>& runs, const UiRect& box, int pixelSize);
  void Text(const std::string& text, const Rgba& colour, const UiRect& box, int pixelSize) {
    Text({{text, colour}}, box, pixelSize);
  }

 private:
  SDL_Renderer* renderer_;
  FontCache& fonts_;
};

}  // namespace sp
