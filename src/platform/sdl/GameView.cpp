#include "platform/sdl/GameView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/assets/PictureBook.h"
#include "platform/core/Runtime.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/MediatedAdOverlay.h"

namespace sp {

GameView::GameView(GlContext& gl, Log& log, const std::string& assetsFolder)
    : gl_(gl), painter_(gl, fonts_), scene_(gl, log, assetsFolder), ui_(painter_, viewport_, log) {
  ui_.SetScene(&scene_);
  PictureBook::Load(assetsFolder, pictureError_);
}

const std::string& GameView::Error() const {
  if (!pictureError_.empty()) return pictureError_;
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
  } else {
    painter_.FillRect(screen, UiRenderer::kScreen);
  }
  drawList_.Build(runtime);
  ui_.Draw(runtime, drawList_);
  if (overlays.mediated)
    if (std::optional<UiRect> strip = overlays.mediated->Banner()) DrawBanner(*strip);
  if (overlays.busy) ui_.DrawSpinner(overlays.busySeconds, overlays.busyStyle);
  if (!overlays.notification.empty()) ui_.DrawNotification(overlays.notification);
  for (const FullScreenAd* ad : {static_cast<const FullScreenAd*>(overlays.ad),
                                 static_cast<const FullScreenAd*>(overlays.mediated)})
    if (ad)
      if (std::optional<AdScreen> screen = ad->Screen()) screen->Draw(painter_, viewport_);
  painter_.SetClip(nullptr);
  painter_.Flush();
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
