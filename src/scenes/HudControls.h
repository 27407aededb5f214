#pragma once
// The eleven on-screen controls of the mission as the scenes lay them out: where each stands
// until the player drags it, its label and its icon. The mission's HUD, its customization panel and
// the main menu's customization panel build them from here, so the copies the player drags stand
// where the real controls do. Controls are named and ordered as in the control table.
#include <array>

#include "controls/ControlTable.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiBuilder.h"

namespace sp {

class HudControls {
 public:
  struct Spot {
    UiRect rect;  // its place on the reference screen until the player drags it
    const char* label;
    const char* sprite;  // its round see-through icon
  };
  // By control table row.
  static const std::array<Spot, ControlTable::kCount>& Spots();

  // Control `index` as a round icon at its scene place. Its transform holds its centre in reference
  // pixels with the origin bottom left, as the control layout stores positions.
  static Button& Build(UiBuilder& ui, SceneObject& parent, std::size_t index);
  // The mission HUD's controls, each with its loader; by control table row.
  static std::array<Button*, ControlTable::kCount> BuildLive(UiBuilder& ui, SceneObject& hud);
  // A customization panel's draggable copies of the controls, each with its editor.
  static void BuildEditors(UiBuilder& ui, SceneObject& panel);
};

}  // namespace sp
