#pragma once
// Shapes that the game's pictures are built from, over the painter's plain ones: rounded cards,
// ellipses, stars, soft vertical gradients and a five-point badge. All in window pixels.
#include "platform/assets/Rgba.h"
#include "platform/paint/Painter.h"
#include "platform/ui/UiRect.h"

namespace sp {

class PictureShapes {
 public:
  static constexpr float kPi = 3.14159265f;

  // A rectangle with its corners rounded by `radius`.
  static void RoundedRect(Painter& p, const UiRect& r, float radius, const Rgba& colour);
  // The outline of a rounded rectangle, `thickness` wide, inside the rectangle.
  static void RoundedFrame(Painter& p, const UiRect& r, float radius, float thickness,
                           const Rgba& colour);
  static void Ellipse(Painter& p, float cx, float cy, float rx, float ry, const Rgba& colour);
  // A star of `points` points, the first pointing up.
  static void Star(Painter& p, float cx, float cy, float outer, float inner, int points,
                   const Rgba& colour);
  // Horizontal bands from `top` to `bottom`, blended from one colour to the other.
  static void Gradient(Painter& p, const UiRect& r, const Rgba& top, const Rgba& bottom,
                       int bands = 24);
  static Rgba Mix(const Rgba& a, const Rgba& b, float t);
  // The middle of a rectangle shrunk by a margin on every side.
  static UiRect Inset(const UiRect& r, float margin) {
    return {r.x + margin, r.y + margin, r.width - 2 * margin, r.height - 2 * margin};
  }
};

}  // namespace sp
