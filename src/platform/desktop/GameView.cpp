#include "platform/desktop/GameView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Runtime.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/desktop/MediatedAdOverlay.h"

namespace sp {

GameView::GameView(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer),
      fonts_(renderer),
      painter_(renderer, fonts_),
      ui_(painter_, viewport_, log),
      mission_(painter_, viewport_) {}

void GameView::Draw(const Runtime& runtime, const Overlays& overlays) {
  painter_.Clear(UiRenderer::kBars);
  SDL_Rect screen{viewport_.Left(), viewport_.Top(), viewport_.Width(), viewport_.Height()};
  SDL_RenderSetClipRect(renderer_, &screen);
  painter_.FillRect({static_cast<float>(screen.x), static_cast<float>(screen.y),
                     static_cast<float>(screen.w), static_cast<float>(screen.h)},
                    UiRenderer::kScreen);
  if (runtime.ActiveScene() == kMissionScene) mission_.Draw(runtime);
  drawList_.Build(runtime);
  ui_.Draw(drawList_);
  if (overlays.mediated)
    if (std::optional<UiRect> strip = overlays.mediated->Banner()) DrawBanner(*strip);
  if (overlays.busy) ui_.DrawSpinner(overlays.busySeconds, overlays.busyStyle);
  if (!overlays.notification.empty()) ui_.DrawNotification(overlays.notification);
  for (const FullScreenAd* ad : {static_cast<const FullScreenAd*>(overlays.ad),
                                 static_cast<const FullScreenAd*>(overlays.mediated)})
    if (ad)
      if (std::optional<AdScreen> screen = ad->Screen()) screen->Draw(painter_, viewport_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  fonts_.EndFrame();
}

void GameView::DrawBanner(const UiRect& strip) {
  const UiRect r = viewport_.ToWindow(strip);
  painter_.FillRect(r, {245, 245, 240, 255});
  painter_.Outline(r, {170, 110, 220, 255}, std::max(1.0f, 2 * viewport_.Scale()));
  painter_.Text(
      {{"AD  ", {170, 110, 220, 255}}, {"Simulated mediation kit banner", {40, 40, 40, 255}}}, r,
      static_cast<int>(std::lround(24 * viewport_.Scale())));
}

}  // namespace sp
