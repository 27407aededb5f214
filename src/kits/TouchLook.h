#pragma once
// The touch input kit's look: it feeds the look axes "Mouse X" (right is positive) and "Mouse Y"
// (up is positive) with this frame's turn, from three sources added up. A finger that touches
// down in the look area (in the mission the right half of the screen, so the movement stick keeps
// the left) and drags gives how far it moved, in tenths of reference pixels; a mouse drag is such
// a finger too. A pointer captured by the window gives its motion the same way, and the gamepad's
// look stick turns at a steady speed while deflected. The player's look sensitivity scales all
// three and "invert look" flips the vertical one; the aim help slows the finger and the stick
// (not the mouse, which aims by itself) while the crosshair crosses a soldier. The axes go back to
// 0 when every source rests; while none looks, they are left alone.
#include "kits/AimHelp.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Input.h"
#include "profile/WatchedOptions.h"

namespace sp {

class TouchLook : public Component {
  SP_COMPONENT(TouchLook)
 public:
  float areaLeft = 0.5f;     // where the look area starts, as a share of the screen's width
  float sensitivity = 0.1f;  // axis units per reference pixel of drag or pointer motion
  float stickSpeed = 90;     // axis units per second with the look stick fully deflected
  // While this panel is shown (the mission's HUD) and game time runs, the window may capture the
  // pointer to look around with it; unset, it never does.
  Handle<SceneObject> pointerLookPanel;
  Handle<AimHelp> aimHelp;  // slows the finger and the stick over a soldier; unset, nothing does

  void Update() override;

 private:
  // A touch position in reference pixels, origin bottom left.
  float ReferenceX(const Touch& touch) const;
  float ReferenceY(const Touch& touch) const;
  // How far the looking finger moved this frame, in reference pixels.
  void FingerTurn(const Input& input, float& dx, float& dy);

  int finger_ = -1;
  float lastX_ = 0, lastY_ = 0;
  bool feeding_ = false;  // the axes hold a movement of ours
  WatchedOptions options_;
};

}  // namespace sp
