#include "scenes/GraphicsButton.h"

#include "behaviours/GraphicsSwitch.h"

namespace sp {

void GraphicsButton::Build(UiBuilder& ui, SceneObject& page, UiRect rect) {
  Button& button = ui.Press("Graphics", page, rect, "");
  auto& graphics = button.Object().AddComponent<GraphicsSwitch>();
  button.AddClick(graphics, "Switch");
  graphics.label = ui.Label("Text", button.Object(), rect, "", 28);
}

}  // namespace sp
