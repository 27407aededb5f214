#pragma once
// The settings overlay that the main menu and the mission share: the settings panel, the sound
// switch over the scene's music, and the control layout editor panel opened from the settings.
// The menu's and the mission's controllers are such overlays. Opening and closing the settings
// differ between them (the menu finds its way back to its main panel, the mission freezes the
// game), so each writes those itself with ShowSettings and HideSettings.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class SettingsOverlay : public Component {
 public:
  Handle<SceneObject> settingPanel;
  Handle<SceneObject> customizationPanel;
  Handle<SceneObject> Music;

  // Show or hide the music object; the choice is not stored, each load starts as the scene has
  // it.
  void SoundOn();
  void SoundOff();
  // From the settings panel to the control layout editor, and back. Every drag in the editor is
  // stored as it happens, so going back stores nothing.
  void CustomizationOn();
  void CustomizationSave();

 protected:
  // Shows the settings panel.
  void ShowSettings();
  // Hides the settings panel and the control layout editor.
  void HideSettings();
  // The click sound of the overlay's buttons; none unless the scene's controller has one.
  virtual void ClickSound() {}
};

}  // namespace sp
