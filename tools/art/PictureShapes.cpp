#include "art/PictureShapes.h"

#include <algorithm>
#include <cmath>

namespace sp {

void PictureShapes::RoundedRect(Painter& p, const UiRect& r, float radius, const Rgba& colour) {
  const float k = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  if (k < 0.5f) {
    p.FillRect(r, colour);
    return;
  }
  p.FillRect({r.x + k, r.y, r.width - 2 * k, r.height}, colour);
  p.FillRect({r.x, r.y + k, k, r.height - 2 * k}, colour);
  p.FillRect({r.x + r.width - k, r.y + k, k, r.height - 2 * k}, colour);
  const float left = r.x + k, right = r.x + r.width - k, top = r.y + k, bottom = r.y + r.height - k;
  p.Ring(left, top, 0, k, kPi, 1.5f * kPi, colour);
  p.Ring(right, top, 0, k, 1.5f * kPi, 2 * kPi, colour);
  p.Ring(right, bottom, 0, k, 0, 0.5f * kPi, colour);
  p.Ring(left, bottom, 0, k, 0.5f * kPi, kPi, colour);
}

void PictureShapes::RoundedFrame(Painter& p, const UiRect& r, float radius, float thickness,
                                 const Rgba& colour) {
  const float k = std::clamp(radius, thickness, std::min(r.width, r.height) / 2);
  const float t = thickness;
  p.FillRect({r.x + k, r.y, r.width - 2 * k, t}, colour);
  p.FillRect({r.x + k, r.y + r.height - t, r.width - 2 * k, t}, colour);
  p.FillRect({r.x, r.y + k, t, r.height - 2 * k}, colour);
  p.FillRect({r.x + r.width - t, r.y + k, t, r.height - 2 * k}, colour);
  const float left = r.x + k, right = r.x + r.width - k, top = r.y + k, bottom = r.y + r.height - k;
  p.Ring(left, top, k - t, k, kPi, 1.5f * kPi, colour);
  p.Ring(right, top, k - t, k, 1.5f * kPi, 2 * kPi, colour);
  p.Ring(right, bottom, k - t, k, 0, 0.5f * kPi, colour);
  p.Ring(left, bottom, k - t, k, 0.5f * kPi, kPi, colour);
}

void PictureShapes::Ellipse(Painter& p, float cx, float cy, float rx, float ry,
                            const Rgba& colour) {
  constexpr int kSteps = 40;
  for (int i = 0; i < kSteps; ++i) {
    const float a0 = 2 * kPi * i / kSteps, a1 = 2 * kPi * (i + 1) / kSteps;
    p.Triangle(cx, cy, cx + std::cos(a0) * rx, cy + std::sin(a0) * ry, cx + std::cos(a1) * rx,
               cy + std::sin(a1) * ry, colour);
  }
}

void PictureShapes::Star(Painter& p, float cx, float cy, float outer, float inner, int points,
                         const Rgba& colour) {
  const int corners = 2 * points;
  auto at = [&](int i, float& x, float& y) {
    const float a = -kPi / 2 + kPi * i / points;
    const float r = i % 2 ? inner : outer;
    x = cx + std::cos(a) * r;
    y = cy + std::sin(a) * r;
  };
  for (int i = 0; i < corners; ++i) {
    float x0, y0, x1, y1;
    at(i, x0, y0);
    at(i + 1, x1, y1);
    p.Triangle(cx, cy, x0, y0, x1, y1, colour);
  }
}

Rgba PictureShapes::Mix(const Rgba& a, const Rgba& b, float t) {
  auto lerp = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f)));
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

void PictureShapes::Gradient(Painter& p, const UiRect& r, const Rgba& top, const Rgba& bottom,
                             int bands) {
  const float step = r.height / static_cast<float>(bands);
  for (int i = 0; i < bands; ++i) {
    const float y = r.y + step * i;
    p.FillRect({r.x, y, r.width, step},
               Mix(top, bottom, bands > 1 ? static_cast<float>(i) / (bands - 1) : 0));
  }
}

}  // namespace sp
