#pragma once
// The "Graphics: Low / High" switch of the settings page: a press changes the preset in the
// store (the window draws with it from the next frame), and its text says the one in effect.
// Where the store has no preset yet, High is in effect.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace sp {

class SettingsStore;

class GraphicsSwitch : public Component {
  SP_COMPONENT(GraphicsSwitch)
 public:
  Handle<Text> label;

  void OnEnable() override { Update(); }
  void Update() override;
  void Switch();

  // Whether the store asks for the low preset.
  static bool Low(const SettingsStore& store);
};

}  // namespace sp
