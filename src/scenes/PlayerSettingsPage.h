#pragma once
// The player's settings page as the menu and the mission build it (PlayerSettings): the button
// that opens it from a settings panel, and the page over the scene's canvas. Also the control
// layout editor's "Default layout" button.
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiBuilder.h"

namespace sp {

class PlayerSettingsPage {
 public:
  // The page, hidden, on `canvas`, and the button `label` at `openButton` on `settingPanel`
  // that opens it in place of the panel.
  static void Build(UiBuilder& ui, SceneObject& canvas, SceneObject& settingPanel,
                    UiRect openButton, const std::string& label);
  // The "Default layout" button of a control layout editor's panel.
  static void AddDefaultLayoutButton(UiBuilder& ui, SceneObject& editor, UiRect rect);
};

}  // namespace sp
