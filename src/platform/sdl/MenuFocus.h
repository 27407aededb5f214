#pragma once
// A gamepad's way through the menus: a focus on one of the buttons a tap could reach now (shown,
// taking clicks, not covered), moved with the d-pad to the nearest such button in that direction
// and pressed with the bottom face button, which clicks it as a tap would. Without a focus the
// first d-pad press picks the reachable button nearest the top left of the screen. The focused
// button shows pressed while it has the focus.
#include "platform/core/Handle.h"

namespace sp {

class Button;
class Runtime;
class SceneObject;
class UiDrawList;

class MenuFocus {
 public:
  MenuFocus(Runtime& runtime, UiDrawList& drawList) : runtime_(runtime), drawList_(drawList) {}

  // Moves the focus one step: dx, dy of -1, 0 or 1 on the reference screen (y down).
  void Move(int dx, int dy);
  // Clicks the focused button when it can still be reached; false when there is none.
  bool Press();
  void Clear() { focus_ = {}; }
  // Whether the focus is on this button's object.
  bool On(const SceneObject& object) const;

 private:
  // Whether a tap at the button's centre would reach it now.
  bool Reachable(const Button& button) const;

  Runtime& runtime_;
  UiDrawList& drawList_;
  Handle<Button> focus_;
};

}  // namespace sp
