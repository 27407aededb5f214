// The pictures of the mission's HUD: the on-screen controls as see-through round icons, the
// crosshair and hit markers, the red edges and the arc of a hurt, and the sniper's scope.
#include <algorithm>
#include <cmath>

#include "art/PictureCatalogue.h"
#include "platform/paint/Painter.h"

namespace sp {
namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba kDisc{10, 14, 20, 105};
constexpr Rgba kRim{255, 255, 255, 170};
constexpr Rgba kGlyph{255, 255, 255, 235};

struct Icon {
  float cx, cy, r;  // the disc
};

// The disc of a control, with its rim; the glyph goes in its upper part, above the caption.
Icon Disc(Painter& p, const PictureFrame& f) {
  const float r = std::min(f.box.width, f.box.height) / 2 - f.scale;
  const Icon icon{f.box.CenterX(), f.box.CenterY(), r};
  p.FillCircle(icon.cx, icon.cy, r, f.Tint(kDisc));
  p.Ring(icon.cx, icon.cy, r - std::max(2.0f * f.scale, r * 0.06f), r, 0, 2 * kPi, f.Tint(kRim));
  return icon;
}

// Where a glyph sits: a bit above the middle, leaving room for the caption.
float GlyphY(const Icon& i) {
  return i.cy - i.r * 0.2f;
}

void Arrow(Painter& p, float x, float y, float size, float angle, float thickness, const Rgba& c) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float tipX = x + dx * size, tipY = y + dy * size;
  p.Line(x - dx * size, y - dy * size, tipX - dx * size * 0.3f, tipY - dy * size * 0.3f, thickness,
         c);
  const float side = size * 0.6f;
  p.Triangle(tipX, tipY, tipX - dx * side - dy * side * 0.7f, tipY - dy * side + dx * side * 0.7f,
             tipX - dx * side + dy * side * 0.7f, tipY - dy * side - dx * side * 0.7f, c);
}

void Chevron(Painter& p, float x, float y, float size, float angle, float thickness,
             const Rgba& c) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float bx = x - dx * size * 0.5f, by = y - dy * size * 0.5f;
  p.Line(bx - dy * size, by + dx * size, x, y, thickness, c);
  p.Line(bx + dy * size, by - dx * size, x, y, thickness, c);
}

void Strokes(Painter& p, const PictureFrame& f, const Rgba& colour, float inner, float outer,
             float thickness) {
  const float cx = f.box.CenterX(), cy = f.box.CenterY(), h = f.box.height / 2;
  for (int k = 0; k < 4; ++k) {
    const float a = kPi / 4 + k * kPi / 2;
    p.Line(cx + std::cos(a) * h * inner, cy + std::sin(a) * h * inner, cx + std::cos(a) * h * outer,
           cy + std::sin(a) * h * outer, thickness, colour);
  }
}

}  // namespace

SP_PICTURE("fire control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i), r = i.r * 0.32f, t = std::max(2.0f * f.scale, i.r * 0.07f);
  p.Ring(i.cx, y, r - t, r, 0, 2 * kPi, f.Tint({255, 110, 90, 240}));
  p.FillCircle(i.cx, y, t * 0.9f, f.Tint({255, 110, 90, 240}));
  for (int k = 0; k < 4; ++k) {
    const float a = k * kPi / 2;
    p.Line(i.cx + std::cos(a) * r * 0.55f, y + std::sin(a) * r * 0.55f,
           i.cx + std::cos(a) * r * 1.45f, y + std::sin(a) * r * 1.45f, t, f.Tint(kGlyph));
  }
})

SP_PICTURE("zoom control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i) - i.r * 0.05f, r = i.r * 0.24f,
              t = std::max(2.0f * f.scale, i.r * 0.08f);
  p.Ring(i.cx - r * 0.3f, y - r * 0.3f, r - t, r, 0, 2 * kPi, f.Tint(kGlyph));
  p.Line(i.cx + r * 0.4f, y + r * 0.4f, i.cx + r * 1.3f, y + r * 1.3f, t * 1.4f, f.Tint(kGlyph));
})

SP_PICTURE("gun change control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i), s = i.r * 0.3f, t = std::max(2.0f * f.scale, i.r * 0.07f);
  Arrow(p, i.cx, y - s * 0.45f, s, 0, t, f.Tint(kGlyph));
  Arrow(p, i.cx, y + s * 0.45f, s, kPi, t, f.Tint(kGlyph));
})

SP_PICTURE("pick up control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i), s = i.r * 0.32f, t = std::max(2.0f * f.scale, i.r * 0.08f);
  Arrow(p, i.cx, y - s * 0.15f, s * 0.8f, -kPi / 2, t, f.Tint(kGlyph));
  p.Line(i.cx - s, y + s * 0.9f, i.cx + s, y + s * 0.9f, t, f.Tint(kGlyph));
})

SP_PICTURE("drop control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i), s = i.r * 0.32f, t = std::max(2.0f * f.scale, i.r * 0.08f);
  Arrow(p, i.cx, y - s * 0.25f, s * 0.8f, kPi / 2, t, f.Tint(kGlyph));
  p.Line(i.cx - s, y + s * 0.9f, i.cx + s, y + s * 0.9f, t, f.Tint(kGlyph));
})

SP_PICTURE("jump control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i), s = i.r * 0.28f, t = std::max(2.0f * f.scale, i.r * 0.09f);
  Chevron(p, i.cx, y - s * 0.7f, s, -kPi / 2, t, f.Tint(kGlyph));
  Chevron(p, i.cx, y + s * 0.3f, s, -kPi / 2, t, f.Tint(kGlyph));
})

SP_PICTURE("crouch control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i), s = i.r * 0.28f, t = std::max(2.0f * f.scale, i.r * 0.09f);
  Chevron(p, i.cx, y + s * 0.2f, s, kPi / 2, t, f.Tint(kGlyph));
  p.Line(i.cx - s, y + s * 0.75f, i.cx + s, y + s * 0.75f, t, f.Tint(kGlyph));
})

SP_PICTURE("run control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i), s = i.r * 0.26f, t = std::max(2.0f * f.scale, i.r * 0.09f);
  Chevron(p, i.cx - s * 0.1f, y, s, 0, t, f.Tint(kGlyph));
  Chevron(p, i.cx + s * 0.8f, y, s, 0, t, f.Tint(kGlyph));
})

SP_PICTURE("reload control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i), r = i.r * 0.3f, t = std::max(2.0f * f.scale, i.r * 0.08f);
  p.Ring(i.cx, y, r - t, r, -kPi * 0.35f, kPi * 1.35f, f.Tint(kGlyph));
  const float a = -kPi * 0.35f, tipX = i.cx + std::cos(a) * (r - t / 2),
              tipY = y + std::sin(a) * (r - t / 2);
  p.Triangle(tipX + r * 0.45f, tipY, tipX - r * 0.15f, tipY - r * 0.45f, tipX - r * 0.15f,
             tipY + r * 0.45f, f.Tint(kGlyph));
})

SP_PICTURE("grenade control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float y = GlyphY(i) + i.r * 0.05f, r = i.r * 0.24f,
              t = std::max(2.0f * f.scale, i.r * 0.06f);
  p.FillCircle(i.cx, y, r, f.Tint({150, 170, 110, 240}));
  p.FillRect({i.cx - r * 0.35f, y - r * 1.45f, r * 0.7f, r * 0.5f}, f.Tint(kGlyph));
  p.Line(i.cx + r * 0.3f, y - r * 1.2f, i.cx + r * 0.9f, y - r * 0.2f, t, f.Tint(kGlyph));
})

SP_PICTURE("pause control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float w = i.r * 0.18f, h = i.r * 0.8f;
  p.FillRect({i.cx - w * 1.7f, i.cy - h / 2, w, h}, f.Tint(kGlyph));
  p.FillRect({i.cx + w * 0.7f, i.cy - h / 2, w, h}, f.Tint(kGlyph));
})

SP_PICTURE("settings control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float r = i.r * 0.42f, t = std::max(2.0f * f.scale, i.r * 0.12f);
  p.Ring(i.cx, i.cy, r * 0.45f, r, 0, 2 * kPi, f.Tint(kGlyph));
  for (int k = 0; k < 8; ++k) {  // the teeth
    const float a = k * kPi / 4;
    p.Line(i.cx + std::cos(a) * r * 0.8f, i.cy + std::sin(a) * r * 0.8f,
           i.cx + std::cos(a) * r * 1.3f, i.cy + std::sin(a) * r * 1.3f, t, f.Tint(kGlyph));
  }
})

SP_PICTURE("health pack control", [](Painter& p, const PictureFrame& f) {
  const Icon i = Disc(p, f);
  const float s = i.r * 0.55f, w = i.r * 0.28f;
  p.FillRect({i.cx - s, i.cy - w / 2, 2 * s, w}, f.Tint({255, 90, 90, 240}));
  p.FillRect({i.cx - w / 2, i.cy - s, w, 2 * s}, f.Tint({255, 90, 90, 240}));
})

// The movement stick's pad and the knob that follows the finger.
SP_PICTURE("movement stick", [](Painter& p, const PictureFrame& f) {
  const float r = std::min(f.box.width, f.box.height) / 2 - f.scale;
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  p.FillCircle(cx, cy, r, f.Tint({10, 14, 20, 80}));
  p.Ring(cx, cy, r - std::max(1.5f * f.scale, r * 0.04f), r, 0, 2 * kPi,
         f.Tint({255, 255, 255, 130}));
  for (int k = 0; k < 4; ++k)  // the four ways it walks
    Chevron(p, cx + std::cos(k * kPi / 2) * r * 0.8f, cy + std::sin(k * kPi / 2) * r * 0.8f,
            r * 0.08f, k * kPi / 2, std::max(1.5f * f.scale, r * 0.03f),
            f.Tint({255, 255, 255, 110}));
})

SP_PICTURE("stick knob", [](Painter& p, const PictureFrame& f) {
  const float r = std::min(f.box.width, f.box.height) / 2;
  p.FillCircle(f.box.CenterX(), f.box.CenterY(), r, f.Tint({230, 235, 240, 150}));
  p.Ring(f.box.CenterX(), f.box.CenterY(), r * 0.86f, r, 0, 2 * kPi, f.Tint({255, 255, 255, 210}));
})

// Four ticks around the middle, as far off as the picture is large, and a dot.
SP_PICTURE("crosshair", [](Painter& p, const PictureFrame& f) {
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  const float gap = f.box.width / 4, tick = std::max(8.0f, 13 * f.scale);
  const float t = std::max(2.0f, 2 * f.scale);
  const Rgba shade = f.Tint({0, 0, 0, 120}), c = f.Tint({255, 255, 255, 230});
  for (int pass = 0; pass < 2; ++pass) {
    const float w = pass ? t : t + 2;
    const Rgba col = pass ? c : shade;
    p.Line(cx - gap - tick, cy, cx - gap, cy, w, col);
    p.Line(cx + gap, cy, cx + gap + tick, cy, w, col);
    p.Line(cx, cy - gap - tick, cx, cy - gap, w, col);
    p.Line(cx, cy + gap, cx, cy + gap + tick, w, col);
    p.FillCircle(cx, cy, pass ? t * 0.7f : t * 0.7f + 1, col);
  }
})

SP_PICTURE("hit marker", [](Painter& p, const PictureFrame& f) {
  Strokes(p, f, f.Tint({255, 255, 255, 240}), 0.35f, 0.9f, std::max(2.0f, 3 * f.scale));
})

SP_PICTURE("kill marker", [](Painter& p, const PictureFrame& f) {
  Strokes(p, f, f.Tint({0, 0, 0, 140}), 0.3f, 1.0f, std::max(4.0f, 7 * f.scale));
  Strokes(p, f, f.Tint({255, 60, 50, 255}), 0.3f, 1.0f, std::max(3.0f, 5 * f.scale));
})

// Red round the edges of the screen, strongest at the border and fading smoothly inwards: one
// frame a pixel wide for every pixel of its depth, so no band shows.
SP_PICTURE("damage flash", [](Painter& p, const PictureFrame& f) {
  if (f.tint.a == 0) return;
  const int steps = std::max(1, static_cast<int>(std::min(f.box.width, f.box.height) * 0.22f));
  for (int k = 0; k < steps; ++k) {
    const auto inset = static_cast<float>(k);
    const float fade = 1.0f - (inset + 0.5f) / static_cast<float>(steps);
    const UiRect r{f.box.x + inset, f.box.y + inset, f.box.width - 2 * inset,
                   f.box.height - 2 * inset};
    p.Outline(r, f.tint.WithAlpha(fade * fade), 1);
  }
})

// A piece of a ring round the middle of the screen, turned towards where the hurt came from.
SP_PICTURE("damage arc", [](Painter& p, const PictureFrame& f) {
  const float r = std::min(f.box.width, f.box.height) / 2;
  const float centre = (f.degrees - 90) * kPi / 180;
  const float half = 0.42f;
  p.Ring(f.box.CenterX(), f.box.CenterY(), r * 0.86f, r, centre - half, centre + half, f.tint);
  const float tipX = f.box.CenterX() + std::cos(centre) * r * 1.08f;
  const float tipY = f.box.CenterY() + std::sin(centre) * r * 1.08f;
  const float bx = f.box.CenterX() + std::cos(centre) * r * 0.98f;
  const float by = f.box.CenterY() + std::sin(centre) * r * 0.98f;
  const float s = r * 0.07f;
  p.Triangle(tipX, tipY, bx - std::sin(centre) * s, by + std::cos(centre) * s,
             bx + std::sin(centre) * s, by - std::cos(centre) * s, f.tint);
})

// The view through a rifle scope: black round a clear circle, with fine cross hairs.
SP_PICTURE("scope", [](Painter& p, const PictureFrame& f) {
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  const float r = f.box.height * 0.46f;
  const float far = std::hypot(f.box.width, f.box.height);
  const Rgba black = f.Tint({0, 0, 0, 255});
  p.Ring(cx, cy, r, far, 0, 2 * kPi, black);
  p.Ring(cx, cy, r * 0.97f, r, 0, 2 * kPi, f.Tint({20, 20, 20, 255}));
  const float t = std::max(1.0f, 1.5f * f.scale);
  p.Line(cx - r, cy, cx + r, cy, t, black);
  p.Line(cx, cy - r, cx, cy + r, t, black);
  p.Line(cx - r * 0.25f, cy, cx + r * 0.25f, cy, t * 2.5f, black);
})

}  // namespace sp
