#include "kits/GamepadControls.h"

#include "platform/core/Runtime.h"
#include "platform/device/InputAxes.h"
#include "platform/device/KeyCode.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

constexpr float kPulled = 0.5f;  // how far a trigger must be pulled to count

bool Shown(const Handle<SceneObject>& control) {
  return !control || control->ActiveInHierarchy();
}

}  // namespace

void GamepadControls::Update() {
  Input& input = GetRuntime().GetInput();
  const float side = input.GetAxis(InputAxes::kMoveStickX);
  const float ahead = input.GetAxis(InputAxes::kMoveStickY);
  const bool steering = Shown(moveControl) && (side != 0 || ahead != 0);
  if (steering || steering_) {
    input.SetAxis("Horizontal", steering ? side : 0.0f);
    input.SetAxis("Vertical", steering ? ahead : 0.0f);
  }
  steering_ = steering;

  if (FpsController* b = body.Get()) {
    if (input.GetKeyDown(KeyCode::JoystickButton0)) b->Jump();
    if (input.GetKeyDown(KeyCode::JoystickButton1)) b->Crouch();
  }
  WeaponHolder* w = weapons.Get();
  if (!w) return;
  if (Shown(w->fireControl) && input.GetAxis(InputAxes::kFireTrigger) > kPulled) w->Fire();
  const bool zoom = input.GetAxis(InputAxes::kZoomTrigger) > kPulled;
  if (zoom != zoomPulled_ && zoom != w->zoomed) w->Zoom();
  zoomPulled_ = zoom;
  if (input.GetKeyDown(KeyCode::JoystickButton2)) w->Reload();
  if (input.GetKeyDown(KeyCode::JoystickButton3)) w->GunChange();
}

SP_DESCRIBE(GamepadControls, c) {
  c.Field("body", &GamepadControls::body);
  c.Field("weapons", &GamepadControls::weapons);
  c.Field("moveControl", &GamepadControls::moveControl);
}

}  // namespace sp
