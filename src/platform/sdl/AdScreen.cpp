#include "platform/sdl/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/Viewport.h"
#include "platform/paint/Painter.h"

namespace sp {
namespace {

constexpr Rgba kBackdrop{12, 14, 20, 255};
constexpr Rgba kPanel{34, 40, 56, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGrey{150, 150, 150, 255};

}  // namespace

void AdScreen::Draw(Painter& painter, const Viewport& viewport) const {
  const float s = viewport.Scale();
  auto px = [s](float reference) { return static_cast<int>(std::lround(reference * s)); };

  painter.FillRect(viewport.ToWindow({0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight}),
                   kBackdrop);
  UiRect card = viewport.ToWindow({240, 150, 800, 420});
  painter.FillRect(card, kPanel);
  painter.Outline(card, accent, std::max(1.0f, 4 * s));
  painter.Text(title, accent, viewport.ToWindow({240, 190, 800, 70}), px(52));
  painter.Text(source, kGrey, viewport.ToWindow({240, 260, 800, 40}), px(24));
  painter.Text(countdown, kWhite, viewport.ToWindow({240, 340, 800, 80}), px(44));

  const float done = std::clamp(progress, 0.0f, 1.0f);
  painter.FillRect(viewport.ToWindow({320, 470, 640, 16}), {60, 66, 84, 255});
  painter.FillRect(viewport.ToWindow({320, 470, 640 * done, 16}), accent);

  UiRect close = viewport.ToWindow(kCloseButton);
  painter.FillRect(close, canClose ? Rgba{200, 60, 60, 255} : Rgba{80, 80, 80, 255});
  painter.Outline(close, canClose ? kWhite : kGrey, std::max(1.0f, 2 * s));
  painter.Text(closeLabel, canClose ? kWhite : kGrey, close, px(26));
}

}  // namespace sp
