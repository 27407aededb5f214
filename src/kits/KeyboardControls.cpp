#include "kits/KeyboardControls.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/device/KeyCode.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void KeyboardControls::Update() {
  Runtime& runtime = GetRuntime();
  Input& input = runtime.GetInput();
  const bool keys = input.AnyKey();
  auto held = [&](int a, int b) { return keys && (input.GetKey(a) || input.GetKey(b)); };
  auto down = [&](int code) { return keys && input.GetKeyDown(code); };

  // A control the mission hid is no more on the keys than on the screen.
  auto shown = [](const Handle<SceneObject>& control) {
    return !control || control->ActiveInHierarchy();
  };
  const bool walk = shown(moveControl);
  auto walkKey = [&](int a, int b) { return walk && held(a, b); };
  const float ahead = (walkKey('w', KeyCode::UpArrow) ? 1.0f : 0.0f) -
                      (walkKey('s', KeyCode::DownArrow) ? 1.0f : 0.0f);
  const float side = (walkKey('d', KeyCode::RightArrow) ? 1.0f : 0.0f) -
                     (walkKey('a', KeyCode::LeftArrow) ? 1.0f : 0.0f);
  const bool steering = walkKey('w', KeyCode::UpArrow) || walkKey('s', KeyCode::DownArrow) ||
                        walkKey('d', KeyCode::RightArrow) || walkKey('a', KeyCode::LeftArrow);
  if (steering || steering_) {
    input.SetAxis("Vertical", ahead);
    input.SetAxis("Horizontal", side);
  }
  steering_ = steering;

  if (FpsController* b = body.Get()) {
    if (down(KeyCode::Space)) b->Jump();
    if (down('c')) b->Crouch();
    if (down(KeyCode::LeftShift) && !b->running) {
      b->Run();
      runHeld_ = true;
    }
    if (keys && input.GetKeyUp(KeyCode::LeftShift) && runHeld_) {
      if (b->running) b->Run();
      runHeld_ = false;
    }
  }
  if (WeaponHolder* w = weapons.Get()) {
    // With the pointer captured for looking, its left button fires and its right one zooms in
    // while held.
    if (shown(w->fireControl) && (held('f', KeyCode::Return) || held(KeyCode::Mouse0, 0)))
      w->Fire();
    if (down('r')) w->Reload();
    static const std::string kWheel = "Mouse ScrollWheel";
    const float wheel = input.GetAxis(kWheel);
    const bool aimIn = (wheel > 0 || down(KeyCode::Mouse1)) && !w->zoomed;
    const bool aimOut = (wheel < 0 || (keys && input.GetKeyUp(KeyCode::Mouse1))) && w->zoomed;
    if (down('z') || aimIn || aimOut) w->Zoom();
    if (down('q')) w->GunChange();
    if (down('e')) w->GunPickup();
    if (down('x')) w->GunDrop();
    if (down('g')) w->Gernade();
  }
  if (down('h') && health) health->UseHealthPack();
}

SP_DESCRIBE(KeyboardControls, c) {
  c.Field("body", &KeyboardControls::body);
  c.Field("weapons", &KeyboardControls::weapons);
  c.Field("health", &KeyboardControls::health);
  c.Field("moveControl", &KeyboardControls::moveControl);
}

}  // namespace sp
