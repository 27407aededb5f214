// The pictures of the front end: the splash and its studio mark, the menu's background, the
// stock icons of the top bar (coin, health pack, grenade), the marker under the chosen soldier,
// the notices' cards, the start-mission card and the toast's background.
#include <algorithm>
#include <cmath>

#include "art/PictureCatalogue.h"
#include "art/PictureShapes.h"
#include "platform/paint/Painter.h"

namespace sp {
namespace {

using S = PictureShapes;
constexpr float kPi = PictureShapes::kPi;
constexpr Rgba kBrass{214, 168, 72};
constexpr Rgba kBrassDark{150, 108, 38};
constexpr Rgba kAmber{236, 178, 60};

// The studio's emblem: a brass wing of five feathers rising from a ring, in a square of side
// `size` centred on (cx, cy).
void Wing(Painter& p, const PictureFrame& f, float cx, float cy, float size) {
  const float r = size / 2;
  p.Ring(cx, cy, r * 0.86f, r, 0, 2 * kPi, f.Tint(kBrass));
  p.FillCircle(cx, cy, r * 0.82f, f.Tint({28, 34, 44}));
  for (int k = 0; k < 5; ++k) {
    // Feathers fan out from the lower left, each longer than the last.
    const float a = -kPi * (0.18f + 0.13f * k);
    const float len = r * (0.42f + 0.09f * k);
    const float bx = cx - r * 0.38f, by = cy + r * 0.34f;
    const float tx = bx + std::cos(a) * len * 1.5f, ty = by + std::sin(a) * len * 1.5f;
    const float w = r * 0.09f;
    const float nx = -std::sin(a) * w, ny = std::cos(a) * w;
    const Rgba c = f.Tint(k % 2 ? kBrassDark : kBrass);
    p.Triangle(bx + nx, by + ny, bx - nx, by - ny, tx, ty, c);
  }
  p.FillCircle(cx - r * 0.38f, cy + r * 0.34f, r * 0.1f, f.Tint(kBrass));
}

// The icon of a coin: a gold disc with a darker rim and a star struck in it.
void Coin(Painter& p, const PictureFrame& f, float cx, float cy, float r) {
  p.FillCircle(cx, cy + r * 0.08f, r, f.Tint({120, 80, 10}));
  p.FillCircle(cx, cy, r, f.Tint({244, 196, 48}));
  p.Ring(cx, cy, r * 0.74f, r * 0.84f, 0, 2 * kPi, f.Tint({196, 142, 24}));
  S::Star(p, cx, cy, r * 0.5f, r * 0.22f, 5, f.Tint({255, 232, 140}));
}

}  // namespace

// Behind the splash: a night sky darkening towards the top, with a low glow at the horizon.
SP_PICTURE("splash background", [](Painter& p, const PictureFrame& f) {
  S::Gradient(p, f.box, f.Tint({8, 10, 16}), f.Tint({34, 40, 56}));
  const float cx = f.box.CenterX(), h = f.box.height;
  for (int k = 0; k < 6; ++k)
    p.Ring(cx, f.box.y + h * 1.6f, h * (0.8f + 0.12f * k), h * (0.86f + 0.12f * k), kPi, 2 * kPi,
           f.Tint({214, 168, 72, static_cast<std::uint8_t>(28 - 4 * k)}));
})

// The studio's mark: the brass wing over the studio's name.
SP_PICTURE("splash_back", [](Painter& p, const PictureFrame& f) {
  const float size = std::min(f.box.width, f.box.height) * 0.62f;
  const float cx = f.box.CenterX(), cy = f.box.y + f.box.height * 0.38f;
  Wing(p, f, cx, cy, size);
  const UiRect name{f.box.x, f.box.y + f.box.height * 0.74f, f.box.width, f.box.height * 0.16f};
  p.Text("BRASSWING GAMES", f.Tint(kBrass), name,
         std::max(10, static_cast<int>(std::lround(name.height * 0.62f))));
})

namespace {

// A dusk over a city's roofs, darker towards the ground.
void DuskOverRoofs(Painter& p, const PictureFrame& f) {
  S::Gradient(p, f.box, f.Tint({24, 34, 48}), f.Tint({58, 64, 74}));
  const float base = f.box.y + f.box.height;
  // Roofs of different heights along the bottom, in two rows for depth.
  for (int row = 0; row < 2; ++row) {
    const Rgba c = f.Tint(row ? Rgba{18, 22, 30} : Rgba{34, 40, 52});
    const float unit = f.box.width / 16;
    for (int i = 0; i < 16; ++i) {
      const float h = f.box.height * (0.12f + 0.06f * ((i * 7 + row * 3) % 5)) * (row ? 0.7f : 1);
      p.FillRect({f.box.x + unit * i + (row ? unit / 2 : 0), base - h, unit * 0.92f, h}, c);
    }
  }
}

}  // namespace

// The menu's background: the dusk over the roofs, with the moon up.
SP_PICTURE("menu back", [](Painter& p, const PictureFrame& f) {
  DuskOverRoofs(p, f);
  p.FillCircle(f.box.x + f.box.width * 0.62f, f.box.y + f.box.height * 0.3f, f.box.height * 0.07f,
               f.Tint({230, 200, 140, 180}));
})

// The level select's background: the same dusk without the moon, which would peek out between
// the rows of level tiles.
SP_PICTURE("level back", [](Painter& p, const PictureFrame& f) { DuskOverRoofs(p, f); })

SP_PICTURE("coin", [](Painter& p, const PictureFrame& f) {
  Coin(p, f, f.box.CenterX(), f.box.CenterY(), std::min(f.box.width, f.box.height) * 0.44f);
})

// A white first-aid box with a red cross and a handle.
SP_PICTURE("health pack", [](Painter& p, const PictureFrame& f) {
  const float s = std::min(f.box.width, f.box.height);
  const UiRect body{f.box.CenterX() - s * 0.44f, f.box.CenterY() - s * 0.26f, s * 0.88f, s * 0.66f};
  S::RoundedFrame(p, {body.CenterX() - s * 0.16f, body.y - s * 0.14f, s * 0.32f, s * 0.22f},
                  s * 0.06f, s * 0.05f, f.Tint({200, 204, 210}));
  S::RoundedRect(p, body, s * 0.08f, f.Tint({238, 240, 244}));
  const float arm = s * 0.26f, w = s * 0.11f;
  p.FillRect({body.CenterX() - arm, body.CenterY() - w / 2, 2 * arm, w}, f.Tint({214, 48, 48}));
  p.FillRect({body.CenterX() - w / 2, body.CenterY() - arm, w, 2 * arm}, f.Tint({214, 48, 48}));
})

// A hand grenade: a ribbed olive body, the lever along its side and the pin's ring.
SP_PICTURE("grenade", [](Painter& p, const PictureFrame& f) {
  const float s = std::min(f.box.width, f.box.height);
  const float cx = f.box.CenterX(), cy = f.box.CenterY() + s * 0.1f;
  S::Ellipse(p, cx, cy, s * 0.3f, s * 0.36f, f.Tint({92, 110, 58}));
  for (int k = -1; k <= 1; ++k)
    p.Line(cx - s * 0.28f, cy + k * s * 0.14f, cx + s * 0.28f, cy + k * s * 0.14f, s * 0.03f,
           f.Tint({62, 76, 38}));
  p.Line(cx, cy - s * 0.4f, cx, cy + s * 0.34f, s * 0.03f, f.Tint({62, 76, 38}));
  p.FillRect({cx - s * 0.12f, cy - s * 0.5f, s * 0.24f, s * 0.14f}, f.Tint({150, 150, 140}));
  p.Line(cx + s * 0.1f, cy - s * 0.46f, cx + s * 0.3f, cy - s * 0.1f, s * 0.07f,
         f.Tint({170, 170, 160}));
  p.Ring(cx - s * 0.2f, cy - s * 0.42f, s * 0.06f, s * 0.1f, 0, 2 * kPi, f.Tint({200, 200, 190}));
})

// The glowing ring on the ground under the soldier the team carousel shows.
SP_PICTURE("marker", [](Painter& p, const PictureFrame& f) {
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  const float rx = f.box.width * 0.42f, ry = f.box.height * 0.5f;
  for (int k = 0; k < 4; ++k) {
    const float grow = 1.0f - 0.18f * k;
    S::Ellipse(p, cx, cy, rx * grow, ry * grow,
               f.Tint({60, 220, 110, static_cast<std::uint8_t>(50 + 45 * k)}));
  }
})

// A notice's card: dark and rounded, framed in amber, with a short amber bar at its top.
SP_PICTURE("notice", [](Painter& p, const PictureFrame& f) {
  const float k = std::min(f.box.width, f.box.height) * 0.06f;
  S::RoundedRect(p, f.box, k, f.Tint({26, 36, 50, 248}));
  S::RoundedFrame(p, f.box, k, std::max(1.0f, 2 * f.scale), f.Tint({236, 178, 60, 200}));
  const float bar = std::max(3.0f, 6 * f.scale);
  p.FillRect({f.box.CenterX() - f.box.width * 0.15f, f.box.y + bar, f.box.width * 0.3f, bar},
             f.Tint(kAmber));
})

// The start-mission card: a briefing folder with a target in its corner.
SP_PICTURE("start mission", [](Painter& p, const PictureFrame& f) {
  const float k = std::min(f.box.width, f.box.height) * 0.06f;
  S::RoundedRect(p, f.box, k, f.Tint({30, 44, 58, 250}));
  S::RoundedFrame(p, f.box, k, std::max(1.0f, 2 * f.scale), f.Tint({96, 160, 220}));
  const float r = f.box.height * 0.16f;
  const float cx = f.box.x + f.box.width - r * 1.4f, cy = f.box.y + f.box.height - r * 1.4f;
  for (int ring = 0; ring < 3; ++ring)
    p.Ring(cx, cy, r * (0.3f + 0.35f * ring), r * (0.4f + 0.35f * ring), 0, 2 * kPi,
           f.Tint({96, 160, 220, 70}));
})

// The mark on the choice in effect (the sound setting): a green frame round the button with a
// tick in its right end.
SP_PICTURE("active mark", [](Painter& p, const PictureFrame& f) {
  const float t = std::max(2.0f, 4 * f.scale), k = f.box.height * 0.18f;
  S::RoundedFrame(p, S::Inset(f.box, -t), k, t, f.Tint({80, 220, 120}));
  const float s = f.box.height * 0.22f;
  const float x = f.box.x + f.box.width - f.box.height * 0.5f, y = f.box.CenterY();
  p.FillCircle(x, y, s * 1.4f, f.Tint({40, 170, 90}));
  p.Line(x - s * 0.7f, y, x - s * 0.15f, y + s * 0.55f, t, f.Tint({255, 255, 255}));
  p.Line(x - s * 0.15f, y + s * 0.55f, x + s * 0.75f, y - s * 0.6f, t, f.Tint({255, 255, 255}));
})

// A dot of a carousel's row, in the image's colour.
SP_PICTURE("dot", [](Painter& p, const PictureFrame& f) {
  p.FillCircle(f.box.CenterX(), f.box.CenterY(), std::min(f.box.width, f.box.height) / 2, f.tint);
})

// Under the toast's text: a dark rounded strip with an amber edge on the left.
SP_PICTURE("toast_back", [](Painter& p, const PictureFrame& f) {
  const float k = f.box.height * 0.24f;
  S::RoundedRect(p, f.box, k, f.Tint({12, 16, 22, 225}));
  p.FillRect({f.box.x + k * 0.5f, f.box.y + k * 0.6f, std::max(3.0f, 5 * f.scale),
              f.box.height - k * 1.2f},
             f.Tint(kAmber));
  S::RoundedFrame(p, f.box, k, std::max(1.0f, 1.5f * f.scale), f.Tint({236, 178, 60, 120}));
})

}  // namespace sp
