// The pictures that tell the player what a mission asks and how it stands: the objective's mark
// and the arrow that points to it from the screen's edge, its symbol on the radar, the done mark
// of a won level, and an icon for each mission type (the kills, the car, the held position, the
// flare, the bomb, the comrade).
#include <algorithm>
#include <cmath>

#include "art/PictureCatalogue.h"
#include "art/PictureShapes.h"
#include "platform/paint/Painter.h"

namespace sp {
namespace {

using S = PictureShapes;
constexpr float kPi = PictureShapes::kPi;
constexpr Rgba kGold{255, 196, 40};
constexpr Rgba kInk{24, 26, 30, 230};
constexpr Rgba kWhite{255, 255, 255};

// A point turned by `degrees` clockwise about cx, cy (window pixels, y down).
void Turn(float cx, float cy, float degrees, float& x, float& y) {
  const float a = degrees * kPi / 180, dx = x - cx, dy = y - cy;
  x = cx + dx * std::cos(a) - dy * std::sin(a);
  y = cy + dx * std::sin(a) + dy * std::cos(a);
}

// A diamond standing on its tip.
void Diamond(Painter& p, float cx, float cy, float rx, float ry, const Rgba& colour) {
  p.Triangle(cx, cy - ry, cx - rx, cy, cx + rx, cy, colour);
  p.Triangle(cx - rx, cy, cx + rx, cy, cx, cy + ry, colour);
}

// The round dark back of a small icon, framed.
void IconBack(Painter& p, const PictureFrame& f, float cx, float cy, float r) {
  p.FillCircle(cx, cy, r, f.Tint(kInk));
  p.Ring(cx, cy, r * 0.88f, r, 0, 2 * kPi, f.Tint({255, 255, 255, 190}));
}

void Kills(Painter& p, const PictureFrame& f, float cx, float cy, float r) {
  const float t = std::max(1.5f, r * 0.12f);
  const Rgba red = f.Tint({255, 90, 70});
  p.Ring(cx, cy, r * 0.42f - t, r * 0.42f, 0, 2 * kPi, red);
  p.FillCircle(cx, cy, t * 0.8f, red);
  for (int k = 0; k < 4; ++k) {
    const float a = k * kPi / 2, c = std::cos(a), s = std::sin(a);
    p.Line(cx + c * r * 0.22f, cy + s * r * 0.22f, cx + c * r * 0.66f, cy + s * r * 0.66f, t,
           f.Tint(kWhite));
  }
}

void Car(Painter& p, const PictureFrame& f, float cx, float cy, float r) {
  const Rgba body = f.Tint({210, 60, 50});
  S::RoundedRect(p, {cx - r * 0.62f, cy - r * 0.08f, r * 1.24f, r * 0.34f}, r * 0.08f, body);
  S::RoundedRect(p, {cx - r * 0.34f, cy - r * 0.36f, r * 0.66f, r * 0.32f}, r * 0.1f, body);
  p.FillRect({cx - r * 0.24f, cy - r * 0.3f, r * 0.2f, r * 0.2f}, f.Tint({170, 210, 240}));
  p.FillRect({cx + r * 0.02f, cy - r * 0.3f, r * 0.2f, r * 0.2f}, f.Tint({170, 210, 240}));
  for (float x : {-0.36f, 0.36f}) {
    p.FillCircle(cx + r * x, cy + r * 0.28f, r * 0.16f, f.Tint({20, 20, 20}));
    p.FillCircle(cx + r * x, cy + r * 0.28f, r * 0.07f, f.Tint({200, 200, 200}));
  }
}

void HeldPosition(Painter& p, const PictureFrame& f, float cx, float cy, float r) {
  // A shield: the position to hold.
  const Rgba steel = f.Tint({120, 170, 230});
  p.FillRect({cx - r * 0.42f, cy - r * 0.5f, r * 0.84f, r * 0.5f}, steel);
  p.Triangle(cx - r * 0.42f, cy, cx + r * 0.42f, cy, cx, cy + r * 0.6f, steel);
  p.Line(cx, cy - r * 0.42f, cx, cy + r * 0.42f, std::max(1.5f, r * 0.1f), f.Tint(kWhite));
}

void Flare(Painter& p, const PictureFrame& f, float cx, float cy, float r) {
  const Rgba green = f.Tint({80, 255, 110});
  p.FillRect({cx - r * 0.07f, cy - r * 0.2f, r * 0.14f, r * 0.72f}, f.Tint({200, 200, 200}));
  p.FillCircle(cx, cy - r * 0.34f, r * 0.26f, f.Tint({80, 255, 110, 120}));
  p.FillCircle(cx, cy - r * 0.34f, r * 0.16f, green);
  for (int k = 0; k < 6; ++k) {
    const float a = k * kPi / 3, c = std::cos(a), s = std::sin(a);
    p.Line(cx + c * r * 0.3f, cy - r * 0.34f + s * r * 0.3f, cx + c * r * 0.5f,
           cy - r * 0.34f + s * r * 0.5f, std::max(1.0f, r * 0.06f), green);
  }
}

void Bomb(Painter& p, const PictureFrame& f, float cx, float cy, float r) {
  p.FillCircle(cx - r * 0.06f, cy + r * 0.12f, r * 0.42f, f.Tint({60, 64, 72}));
  p.FillCircle(cx - r * 0.2f, cy - r * 0.02f, r * 0.1f, f.Tint({150, 155, 165}));
  p.FillRect({cx + r * 0.1f, cy - r * 0.38f, r * 0.16f, r * 0.14f}, f.Tint({90, 94, 100}));
  p.Line(cx + r * 0.18f, cy - r * 0.38f, cx + r * 0.36f, cy - r * 0.58f, std::max(1.0f, r * 0.07f),
         f.Tint({220, 190, 120}));
  S::Star(p, cx + r * 0.4f, cy - r * 0.62f, r * 0.2f, r * 0.08f, 6, f.Tint(kGold));
}

void Comrade(Painter& p, const PictureFrame& f, float cx, float cy, float r) {
  // Two figures side by side: the player and the comrade in blue.
  const Rgba blue = f.Tint({90, 140, 220}), grey = f.Tint({200, 200, 200});
  const std::pair<float, Rgba> figures[] = {{-0.24f, grey}, {0.24f, blue}};
  for (const auto& [x, colour] : figures) {
    p.FillCircle(cx + r * x, cy - r * 0.3f, r * 0.15f, colour);
    S::RoundedRect(p, {cx + r * (x - 0.17f), cy - r * 0.1f, r * 0.34f, r * 0.52f}, r * 0.1f,
                   colour);
  }
  p.FillCircle(cx + r * 0.24f, cy - r * 0.62f, r * 0.07f, f.Tint({80, 255, 110}));
}

}  // namespace

// The mark over the objective: a gold diamond with a dark rim and a bright middle.
SP_PICTURE("objective marker", [](Painter& p, const PictureFrame& f) {
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  const float r = std::min(f.box.width, f.box.height) / 2;
  Diamond(p, cx, cy, r * 0.72f, r, f.Tint(kInk));
  Diamond(p, cx, cy, r * 0.56f, r * 0.8f, f.Tint(kGold));
  Diamond(p, cx, cy, r * 0.2f, r * 0.3f, f.Tint(kWhite));
})

// The arrow beside a mark on the screen's edge, pointing where the objective lies: drawn
// pointing up and turned with its image.
SP_PICTURE("objective arrow", [](Painter& p, const PictureFrame& f) {
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  const float r = std::min(f.box.width, f.box.height) / 2;
  float pts[6] = {cx, cy - r, cx - r * 0.8f, cy + r * 0.6f, cx + r * 0.8f, cy + r * 0.6f};
  float inner[6] = {
      cx, cy - r * 0.62f, cx - r * 0.5f, cy + r * 0.38f, cx + r * 0.5f, cy + r * 0.38f};
  for (int i = 0; i < 6; i += 2) {
    Turn(cx, cy, f.degrees, pts[i], pts[i + 1]);
    Turn(cx, cy, f.degrees, inner[i], inner[i + 1]);
  }
  p.Triangle(pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], f.Tint(kInk));
  p.Triangle(inner[0], inner[1], inner[2], inner[3], inner[4], inner[5], f.Tint(kGold));
})

// The objective on the radar: a small gold diamond, apart from the enemies' round dots.
SP_PICTURE("objective radar", [](Painter& p, const PictureFrame& f) {
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  const float r = std::min(f.box.width, f.box.height) / 2;
  Diamond(p, cx, cy, r, r, f.Tint(kInk));
  Diamond(p, cx, cy, r * 0.72f, r * 0.72f, f.Tint(kGold));
})

// The mark of a level already won: a green disc with a white tick.
SP_PICTURE("level done", [](Painter& p, const PictureFrame& f) {
  const float cx = f.box.CenterX(), cy = f.box.CenterY();
  const float r = std::min(f.box.width, f.box.height) / 2;
  p.FillCircle(cx, cy, r, f.Tint({20, 60, 30, 220}));
  p.FillCircle(cx, cy, r * 0.84f, f.Tint({50, 190, 90}));
  const float t = std::max(2.0f, r * 0.18f);
  p.Line(cx - r * 0.45f, cy + r * 0.02f, cx - r * 0.1f, cy + r * 0.36f, t, f.Tint(kWhite));
  p.Line(cx - r * 0.1f, cy + r * 0.36f, cx + r * 0.5f, cy - r * 0.34f, t, f.Tint(kWhite));
})

// The icon of each mission type, "mission type 1" to "mission type 6", on a dark round back.
[[maybe_unused]] const bool kMissionTypeIconsAdded =
    PictureCatalogue::AddNumbered("mission type", [](Painter& p, const PictureFrame& f) {
      const float cx = f.box.CenterX(), cy = f.box.CenterY();
      const float r = std::min(f.box.width, f.box.height) / 2;
      IconBack(p, f, cx, cy, r);
      switch (f.number) {
        case 1:
          Kills(p, f, cx, cy, r);
          break;
        case 2:
          Car(p, f, cx, cy, r);
          break;
        case 3:
          HeldPosition(p, f, cx, cy, r);
          break;
        case 4:
          Flare(p, f, cx, cy, r);
          break;
        case 5:
          Bomb(p, f, cx, cy, r);
          break;
        case 6:
          Comrade(p, f, cx, cy, r);
          break;
        default:
          break;
      }
    });

}  // namespace sp
