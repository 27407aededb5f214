#pragma once
// Draws the UI of the runtime's scene into the viewport: every item of the draw list from its
// rectangle. Images are filled with their colour, or show their sprite's picture (a sprite
// without a picture is a plain shape of a colour of its own, and is named once in the log);
// buttons get a frame and their label (a caption under their picture) and look greyed when
// they take no clicks; texts are drawn in their rich-text colours; a model preview shows its 3D
// model, and a map view shows the level from above. Opacity comes from the animations
// playing on the object and its parents (toasts fade with their clips).
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "platform/assets/Rgba.h"
#include "platform/device/Device.h"
#include "platform/paint/MissionView.h"
#include "platform/paint/PicturePainter.h"
#include "platform/paint/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Log;
class Runtime;
class Painter;
class SceneRenderer;
class Viewport;

class UiRenderer {
 public:
  // The background of the game's screen and of the bars around it.
  static constexpr Rgba kScreen{28, 36, 48, 255};
  static constexpr Rgba kBars{0, 0, 0, 255};
  // A button that has no image of its own.
  static constexpr Rgba kButton{47, 111, 168, 255};

  UiRenderer(Painter& painter, const Viewport& viewport, Log& log)
      : painter_(painter), viewport_(viewport), log_(log), map_(painter), pictures_(painter) {}

  // How a button held down under a finger looks: its fill and its picture darker by this factor.
  static constexpr float kPressShade = 0.7f;
  // Tells which objects a finger holds down now (none by default, as in screenshots).
  void SetPressed(std::function<bool(const SceneObject&)> pressed) {
    pressed_ = std::move(pressed);
  }

  // Where model previews are drawn (none: they are left out).
  void SetScene(SceneRenderer* scene);
  // Draws the list.
  void Draw(const Runtime& runtime, const UiDrawList& list);
  // The colour that fills an item's rectangle before its children are drawn (alpha 0: none).
  Rgba FillOf(const UiDrawList::Item& item);
  // The system busy indicator: a ring of spokes turning with real time; the small styles are half
  // the size, the inversed ones dark on light.
  void DrawSpinner(double seconds, BusyIndicatorStyle style);
  // A notification in the tray: one line across the top of the screen, over the scene's UI.
  void DrawNotification(const std::string& line);

 private:
  void DrawItem(const UiDrawList::Item& item);
  // The pixel size of a button's label: `largest`, or smaller where a word of the label would
  // not fit across the button.
  int LabelSize(const std::string& label, const UiRect& box, float largest);
  bool IsPressed(const SceneObject& object) const;
  // A colour of the game by name or hex; an unknown one is drawn white, logged once.
  Rgba Colour(const std::string& text, const SceneObject& where);

  Painter& painter_;
  const Viewport& viewport_;
  Log& log_;
  std::set<std::string> unknownColours_;
  std::set<std::string> missingPictures_;
  SceneRenderer* scene_ = nullptr;
  MissionView map_;
  PicturePainter pictures_;
  const Runtime* runtime_ = nullptr;
  std::function<bool(const SceneObject&)> pressed_;
};

}  // namespace sp
