#include "behaviours/GraphicsSwitch.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "profile/KeyCatalogue.h"

namespace sp {

bool GraphicsSwitch::Low(const SettingsStore& store) {
  return Read(store, keys::graphics) == "Low";
}

void GraphicsSwitch::Update() {
  const std::string text = Low(GetRuntime().Store()) ? "Graphics: Low" : "Graphics: High";
  if (label && label->text != text) label->text = text;
}

void GraphicsSwitch::Switch() {
  SettingsStore& store = GetRuntime().Store();
  Write(store, keys::graphics, Low(store) ? "High" : "Low");
  Update();
}

SP_DESCRIBE(GraphicsSwitch, c) {
  c.Operation("Switch", &GraphicsSwitch::Switch);
  c.Field("label", &GraphicsSwitch::label);
}

}  // namespace sp
