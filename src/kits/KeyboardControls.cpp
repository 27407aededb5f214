#include "kits/KeyboardControls.h"

#include "platform/core/Runtime.h"
#include "platform/device/KeyCode.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void KeyboardControls::Update() {
  Runtime& runtime = GetRuntime();
  Input& input = runtime.GetInput();
  auto held = [&](int a, int b) { return input.GetKey(a) || input.GetKey(b); };

  const float ahead =
      (held('w', KeyCode::UpArrow) ? 1.0f : 0.0f) - (held('s', KeyCode::DownArrow) ? 1.0f : 0.0f);
  const float side = (held('d', KeyCode::RightArrow) ? 1.0f : 0.0f) -
                     (held('a', KeyCode::LeftArrow) ? 1.0f : 0.0f);
  const bool steering = held('w', KeyCode::UpArrow) || held('s', KeyCode::DownArrow) ||
                        held('d', KeyCode::RightArrow) || held('a', KeyCode::LeftArrow);
  if (steering || steering_) {
    input.SetAxis("Vertical", ahead);
    input.SetAxis("Horizontal", side);
  }
  steering_ = steering;

  if (FpsController* b = body.Get()) {
    if (input.GetKeyDown(KeyCode::Space)) b->Jump();
    if (input.GetKeyDown('c')) b->Crouch();
    if (input.GetKeyDown(KeyCode::LeftShift) && !b->running) {
      b->Run();
      runHeld_ = true;
    }
    if (input.GetKeyUp(KeyCode::LeftShift) && runHeld_) {
      if (b->running) b->Run();
      runHeld_ = false;
    }
  }
  if (WeaponHolder* w = weapons.Get()) {
    if (held('f', KeyCode::Return)) w->Fire();
    if (input.GetKeyDown('r')) w->Reload();
    const float wheel = input.GetAxis("Mouse ScrollWheel");
    if (input.GetKeyDown('z') || (wheel > 0 && !w->zoomed) || (wheel < 0 && w->zoomed)) w->Zoom();
    if (input.GetKeyDown('q')) w->GunChange();
    if (input.GetKeyDown('e')) w->GunPickup();
    if (input.GetKeyDown('x')) w->GunDrop();
    if (input.GetKeyDown('g')) w->Gernade();
  }
  if (input.GetKeyDown('h') && health) health->UseHealthPack();
}

SP_DESCRIBE(KeyboardControls, c) {
  c.Field("body", &KeyboardControls::body);
  c.Field("weapons", &KeyboardControls::weapons);
  c.Field("health", &KeyboardControls::health);
}

}  // namespace sp
