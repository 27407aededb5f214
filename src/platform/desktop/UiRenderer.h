#pragma once
// Draws the UI of the runtime's scene into the viewport: every item of the draw list from its
// rectangle. Images are filled with their colour (a sprite without art gets a colour of its own
// and its name written on it), buttons get a frame and their label and look greyed when they
// take no clicks, texts are drawn in their rich-text colours. Opacity comes from the animations
// playing on the object and its parents (toasts fade with their clips).
#include <set>
#include <string>

#include "platform/desktop/Rgba.h"
#include "platform/desktop/UiDrawList.h"
#include "platform/device/Device.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Log;
class Painter;
class Viewport;

class UiRenderer {
 public:
  // The background of the game's screen and of the bars around it.
  static constexpr Rgba kScreen{28, 36, 48, 255};
  static constexpr Rgba kBars{0, 0, 0, 255};
  // A button that has no image of its own.
  static constexpr Rgba kButton{47, 111, 168, 255};

  UiRenderer(Painter& painter, const Viewport& viewport, Log& log)
      : painter_(painter), viewport_(viewport), log_(log) {}

  void Draw(const UiDrawList& list);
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
  // A colour of the game by name or hex; an unknown one is drawn white, logged once.
  Rgba Colour(const std::string& text, const SceneObject& where);

  Painter& painter_;
  const Viewport& viewport_;
  Log& log_;
  std::set<std::string> unknownColours_;
};

}  // namespace sp
