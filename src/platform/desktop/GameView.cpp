#include "platform/desktop/GameView.h"

#include "platform/core/Runtime.h"
#include "platform/desktop/AdOverlay.h"

namespace sp {

GameView::GameView(GlContext& gl, Log& log)
    : gl_(gl), painter_(gl, fonts_), scene_(gl, log), ui_(painter_, viewport_, log) {
  ui_.SetScene(&scene_);
}

const std::string& GameView::Error() const {
  // The first part that failed gives the reason; an empty text from all three means the view can
  // draw.
  if (!fonts_.Ok()) return fonts_.Error();
  if (!painter_.Ok()) return painter_.Error();
  return scene_.Error();
}

void GameView::Draw(const Runtime& runtime, const Overlays& overlays) {
  gl_.Bind();
  painter_.Begin(viewport_.WindowWidth(), viewport_.WindowHeight());
  painter_.Clear(UiRenderer::kBars);
  const UiRect screen{static_cast<float>(viewport_.Left()), static_cast<float>(viewport_.Top()),
                      static_cast<float>(viewport_.Width()),
                      static_cast<float>(viewport_.Height())};
  painter_.SetClip(&screen);
  if (const Camera* camera = SceneRenderer::ActiveCamera(runtime)) {
    scene_.Draw(runtime, *camera, viewport_);
    painter_.Resume();
  } else {
    painter_.FillRect(screen, UiRenderer::kScreen);
  }
  drawList_.Build(runtime);
  ui_.Draw(runtime, drawList_, runtime.Time().unscaledTime);
  if (overlays.busy) ui_.DrawSpinner(overlays.busySeconds, overlays.busyStyle);
  if (!overlays.notification.empty()) ui_.DrawNotification(overlays.notification);
  if (overlays.ad) overlays.ad->Draw(painter_, viewport_);
  painter_.SetClip(nullptr);
  painter_.Flush();
  fonts_.EndFrame();
}

}  // namespace sp
