#pragma once
// The settings page's "Graphics: Low / High" switch (GraphicsSwitch) as a button.
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiBuilder.h"

namespace sp {

class GraphicsButton {
 public:
  // The switch at `rect` on the page.
  static void Build(UiBuilder& ui, SceneObject& page, UiRect rect);
};

}  // namespace sp
