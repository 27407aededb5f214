// The game's icon, as desktops show it in their menus: a scope's crosshair over a dusk sky in a
// rounded square, a brass star at its centre.
#include "art/PictureCatalogue.h"
#include "art/PictureShapes.h"
#include "platform/paint/Painter.h"

namespace sp {
namespace {

using S = PictureShapes;
constexpr float kPi = PictureShapes::kPi;

SP_PICTURE("icon", [](Painter& p, const PictureFrame& f) {
  const UiRect& b = f.box;
  const float side = std::min(b.width, b.height);
  const float radius = side * 0.18f;
  const float cx = b.CenterX(), cy = b.CenterY();
  S::RoundedRect(p, b, radius, f.Tint({20, 24, 34}));
  S::Gradient(p, S::Inset(b, side * 0.06f), f.Tint({32, 44, 78}), f.Tint({196, 104, 52}));
  S::RoundedFrame(p, b, radius, side * 0.06f, f.Tint({214, 168, 72}));
  const Rgba line = f.Tint({242, 240, 232});
  p.Ring(cx, cy, side * 0.27f, side * 0.31f, 0, 2 * kPi, line);
  const float gap = side * 0.09f, reach = side * 0.38f, thick = side * 0.035f;
  p.Line(cx - reach, cy, cx - gap, cy, thick, line);
  p.Line(cx + gap, cy, cx + reach, cy, thick, line);
  p.Line(cx, cy - reach, cx, cy - gap, thick, line);
  p.Line(cx, cy + gap, cx, cy + reach, thick, line);
  S::Star(p, cx, cy, side * 0.075f, side * 0.032f, 5, f.Tint({236, 178, 60}));
})

}  // namespace
}  // namespace sp
