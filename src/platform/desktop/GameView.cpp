#include "platform/desktop/GameView.h"

#include <SDL.h>

#include "platform/core/Runtime.h"
#include "platform/desktop/AdOverlay.h"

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
  if (overlays.busy) ui_.DrawSpinner(overlays.busySeconds, overlays.busyStyle);
  if (!overlays.notification.empty()) ui_.DrawNotification(overlays.notification);
  if (overlays.ad) overlays.ad->Draw(painter_, viewport_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  fonts_.EndFrame();
}

}  // namespace sp
