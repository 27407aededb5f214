// The pictures of the level-select screen: a tile and a preview for each of the three mission
// modes (a desert town by day, a forest at dusk, a snow field at night) and the padlock over a
// level not yet open.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "art/PictureCatalogue.h"
#include "art/PictureShapes.h"
#include "platform/paint/Painter.h"

namespace sp {
namespace {

using S = PictureShapes;
constexpr float kPi = PictureShapes::kPi;

// The colours of a mode's land and sky.
struct Palette {
  Rgba skyTop, skyLow, far, near, accent;
};
constexpr Palette kModes[] = {
    {{96, 150, 200}, {236, 206, 150}, {196, 160, 104}, {170, 128, 76}, {255, 236, 160}},
    {{40, 44, 78}, {206, 116, 84}, {48, 78, 58}, {28, 52, 38}, {255, 170, 110}},
    {{10, 16, 34}, {46, 62, 96}, {170, 186, 206}, {216, 226, 238}, {236, 240, 255}},
};

void LandscapeInside(Painter& p, const PictureFrame& f, const UiRect& r, int mode);

// A mode's landscape filling a rectangle: its sky, a far and a near ground, and what stands on
// them (flat-roofed houses, pines, or a watchtower in the snow).
void Landscape(Painter& p, const PictureFrame& f, const UiRect& r, int mode) {
  // The hills reach past the sides; the picture keeps within its rectangle.
  const std::optional<UiRect> outer = p.Clip();
  UiRect clip = r;
  if (outer) {
    const float x0 = std::max(r.x, outer->x), y0 = std::max(r.y, outer->y);
    const float x1 = std::min(r.x + r.width, outer->x + outer->width);
    const float y1 = std::min(r.y + r.height, outer->y + outer->height);
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  p.SetClip(&clip);
  LandscapeInside(p, f, r, mode);
  p.SetClip(outer ? &*outer : nullptr);
}

void LandscapeInside(Painter& p, const PictureFrame& f, const UiRect& r, int mode) {
  const Palette& c = kModes[mode];
  S::Gradient(p, r, f.Tint(c.skyTop), f.Tint(c.skyLow), 16);
  const float horizon = r.y + r.height * 0.62f;
  const float bottom = r.y + r.height;
  // The sun or the moon.
  p.FillCircle(r.x + r.width * (mode == 1 ? 0.3f : 0.76f),
               r.y + r.height * (mode == 1 ? 0.56f : 0.24f), r.height * 0.09f, f.Tint(c.accent));
  // The far ground: a line of low hills.
  for (int i = 0; i < 5; ++i) {
    const float x = r.x + r.width * (i / 4.0f);
    S::Ellipse(p, x, horizon, r.width * 0.2f, r.height * (0.08f + 0.03f * (i % 2)), f.Tint(c.far));
  }
  p.FillRect({r.x, horizon, r.width, bottom - horizon}, f.Tint(c.far));
  p.FillRect({r.x, r.y + r.height * 0.8f, r.width, r.height * 0.2f}, f.Tint(c.near));
  const float unit = r.height * 0.1f;
  if (mode == 0) {
    for (int i = 0; i < 4; ++i) {
      const float w = unit * (1.6f + 0.4f * (i % 2)), h = unit * (1.2f + 0.5f * ((i * 3) % 4));
      const float x = r.x + r.width * (0.08f + 0.22f * i);
      p.FillRect({x, horizon + unit - h, w, h}, f.Tint({214, 186, 140}));
      p.FillRect({x + w * 0.3f, horizon + unit - h * 0.55f, w * 0.25f, h * 0.3f},
                 f.Tint({80, 60, 40}));
    }
  } else if (mode == 1) {
    for (int i = 0; i < 7; ++i) {
      const float x = r.x + r.width * (0.06f + 0.14f * i),
                  base = horizon + unit * (0.6f + 0.3f * (i % 2));
      const float h = unit * (2.2f + 0.6f * (i % 3));
      p.Triangle(x, base - h, x - unit * 0.7f, base, x + unit * 0.7f, base, f.Tint({20, 40, 28}));
    }
  } else {
    const float x = r.x + r.width * 0.3f, base = horizon + unit * 0.8f;
    p.Line(x - unit, base, x - unit * 0.5f, base - unit * 3, unit * 0.2f, f.Tint({60, 66, 80}));
    p.Line(x + unit, base, x + unit * 0.5f, base - unit * 3, unit * 0.2f, f.Tint({60, 66, 80}));
    p.FillRect({x - unit * 0.9f, base - unit * 3.8f, unit * 1.8f, unit * 0.9f},
               f.Tint({60, 66, 80}));
    for (int i = 0; i < 14; ++i)  // falling snow
      p.FillCircle(r.x + r.width * ((i * 37) % 100) / 100.0f,
                   r.y + r.height * ((i * 53) % 60) / 100.0f, std::max(1.0f, unit * 0.12f),
                   f.Tint({240, 244, 255, 200}));
  }
}

void AddMode(int mode) {
  const std::string n = std::to_string(mode + 1);
  // The tile of a level: the mode's landscape in a rounded frame; the level's number is drawn
  // over it by the screen.
  PictureCatalogue::Add("mode tile " + n, [mode](Painter& p, const PictureFrame& f) {
    const float k = f.box.width * 0.12f;
    S::RoundedRect(p, f.box, k, f.Tint({20, 26, 34}));
    Landscape(p, f, S::Inset(f.box, std::max(2.0f, 3 * f.scale)), mode);
    p.FillRect(S::Inset(f.box, std::max(2.0f, 3 * f.scale)), f.Tint({0, 0, 0, 70}));
    S::RoundedFrame(p, f.box, k, std::max(2.0f, 3 * f.scale), f.Tint({230, 236, 244, 220}));
  });
  // The preview of a level of the mode, the size of the screen's preview area.
  PictureCatalogue::Add("mode preview " + n, [mode](Painter& p, const PictureFrame& f) {
    Landscape(p, f, f.box, mode);
    p.FillRect({f.box.x, f.box.y, f.box.width, f.box.height * 0.2f}, f.Tint({0, 0, 0, 110}));
    p.Outline(f.box, f.Tint({230, 236, 244, 200}), std::max(1.0f, 2 * f.scale));
  });
}

[[maybe_unused]] const bool kModesAdded = [] {
  for (int mode = 0; mode < static_cast<int>(std::size(kModes)); ++mode) AddMode(mode);
  return true;
}();

// A padlock: its steel shackle over a brass body with a keyhole, or with a number on it, or
// (number -1) with a blank body for the number the game writes on it.
void Padlock(Painter& p, const PictureFrame& f, int number = 0) {
  const float s = std::min(f.box.width, f.box.height);
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  const float r = s * 0.24f, t = s * 0.09f;
  const Rgba steel = f.Tint({200, 206, 214}), ink = f.Tint({60, 44, 20});
  p.Ring(cx, cy - s * 0.08f, r - t, r, kPi, 2 * kPi, steel);
  p.FillRect({cx - r, cy - s * 0.08f, t, s * 0.1f}, steel);
  p.FillRect({cx + r - t, cy - s * 0.08f, t, s * 0.1f}, steel);
  const UiRect body{cx - s * 0.36f, cy, s * 0.72f, s * 0.46f};
  S::RoundedRect(p, body, s * 0.07f, f.Tint({236, 184, 60}));
  if (number != 0) {
    if (number > 0)
      p.Text(std::to_string(number), ink, body, std::max(6, static_cast<int>(body.height * 0.7f)));
    return;
  }
  p.FillCircle(cx, cy + s * 0.18f, s * 0.07f, ink);
  p.FillRect({cx - s * 0.025f, cy + s * 0.2f, s * 0.05f, s * 0.14f}, ink);
}

}  // namespace

SP_PICTURE("lock", [](Painter& p, const PictureFrame& f) { Padlock(p, f); })

// A level's own padlock: the same, its level's number on the body.
[[maybe_unused]] const bool kLevelLocksAdded = PictureCatalogue::AddNumbered(
    "lock level", [](Painter& p, const PictureFrame& f) { Padlock(p, f, f.number); });

}  // namespace sp
