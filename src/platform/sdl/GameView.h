#pragma once
// One frame of the game as the desktop shows it, drawn with OpenGL: bars around the letterboxed
// 1280 x 720 screen, the scene in 3D from its active camera (in the mission, the player's eyes),
// the scene's UI over it (with its model previews), a mediated banner, the busy indicator, the
// tray's notification, and the full-screen ads over everything (the mediation kit's over the
// ad network's).
#include <memory>
#include <string>

#include "platform/content/AssetFolder.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/SceneRenderer.h"
#include "platform/gl/Viewport.h"
#include "platform/paint/FontCache.h"
#include "platform/paint/Painter.h"
#include "platform/paint/UiDrawList.h"
#include "platform/paint/UiRenderer.h"

namespace sp {

class AdOverlay;
class Log;
class MediatedAdOverlay;
class Runtime;

class GameView {
 public:
  // Reads the models and pictures of the assets folder (assets/ unless told another).
  GameView(GlContext& gl, Log& log, const std::string& assetsFolder = AssetFolder::Path());

  // Whether the assets, the font and the shaders could be had; without them nothing can be
  // drawn. The error names a file of assets/ that is missing or broken, and what is wrong.
  bool Ok() const { return Error().empty(); }
  const std::string& Error() const;

  // Fits the screen into a drawing area of that many pixels.
  void Fit(int width, int height) { viewport_.Fit(width, height); }
  const Viewport& GetViewport() const { return viewport_; }
  // The UI of the last drawn frame (rebuilt by Draw), for hit tests.
  UiDrawList& DrawList() { return drawList_; }
  UiRenderer& Ui() { return ui_; }
  SceneRenderer& Scene() { return scene_; }
  const Painter& UiPainter() const { return painter_; }

  struct Overlays {
    bool busy = false;  // the busy indicator spins
    BusyIndicatorStyle busyStyle = BusyIndicatorStyle::Large;
    double busySeconds = 0;  // real time, to turn the spinner
    const AdOverlay* ad = nullptr;
    std::string notification;                     // the tray's line; "": the tray is empty
    const MediatedAdOverlay* mediated = nullptr;  // its banner and its full-screen ads
  };
  void Draw(const Runtime& runtime, const Overlays& overlays);

 private:
  void DrawBanner(const UiRect& strip);

  GlContext& gl_;
  Viewport viewport_;
  FontCache fonts_;
  Painter painter_;
  SceneRenderer scene_;
  UiDrawList drawList_;
  UiRenderer ui_;
  std::string pictureError_;
};

}  // namespace sp
