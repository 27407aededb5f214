/*
 * Poses the held gun each frame from a few eased values: kick, zoom, reload dip and sway. Each
 * moves part of the way to its target every frame, and together they give the object's local
 * position and angles. The gun and zoom come from the weapon holder, the sway and stride from the
 * input axes.
 */
#include "kits/ViewModel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// The clamp keeps a long frame from overshooting: at rate 14 a frame of 0.1 s gives 1.4, which
// becomes 1 and lands on the target.
float Towards(float value, float target, float rate) {
  return value + (target - value) * std::clamp(rate, 0.0f, 1.0f);
}

}  // namespace

void ViewModel::LateUpdate() {
  Runtime& runtime = GetRuntime();
  const float dt = runtime.Time().deltaTime;
  Gun* gun = weapons ? weapons->CurrentGun() : nullptr;
  const bool scoped = gun && weapons->zoomed && gun->zoomFieldOfView <= 20;
  if (model) {
    model->opacity = gun && !scoped ? 1.0f : 0.0f;
    if (gun && !gun->model.empty()) model->mesh = gun->model;
  }
  if (scope) scope->SetActive(scoped);
  if (!gun) return;

  const double now = runtime.Time().time;
  // Each new shot time sets the kick once. Changing to a gun whose last shot is older than the one
  // seen causes no kick.
  if (gun->lastShotAt > seenShot_ && gun->lastShotAt >= 0) {
    seenShot_ = gun->lastShotAt;
    kick_ = 1;
  }
  const bool flashing = gun->lastShotAt >= 0 && now - gun->lastShotAt < flashSeconds && !scoped;
  if (flash) flash->SetActive(flashing);
  if (flashLight) flashLight->intensity = flashing ? 0.8f : 0.0f;

  kick_ = Towards(kick_, 0, dt * 14);
  zoomBlend_ = Towards(zoomBlend_, weapons->zoomed ? 1.0f : 0.0f, dt * 12);
  reloadDip_ = Towards(reloadDip_, gun->reloading ? 1.0f : 0.0f, dt * 8);
  const Input& input = runtime.GetInput();
  // The minus sign makes the gun trail behind the turn. The sway reaches its limit of 0.03 at 7.5
  // axis units.
  swayX_ = Towards(swayX_, std::clamp(-input.GetAxis("Mouse X") * 0.004f, -0.03f, 0.03f), dt * 10);
  swayY_ = Towards(swayY_, std::clamp(-input.GetAxis("Mouse Y") * 0.004f, -0.03f, 0.03f), dt * 10);
  const float walking =
      std::min(1.0f, std::abs(input.GetAxis("Horizontal")) + std::abs(input.GetAxis("Vertical")));
  stride_ += dt * walking * 9;
  // The bob fades out as the gun comes up to the aimed position, and stops when the player stands
  // still.
  const float bob = walking * 0.008f * (1 - zoomBlend_);

  const Vec3 rest = hip + (aimed - hip) * zoomBlend_;
  Object().SetLocalPosition(
      rest + Vec3(swayX_ + std::sin(stride_) * bob,
                  swayY_ - std::abs(std::cos(stride_)) * bob - reloadDip_ * 0.12f, -kick_ * 0.06f));
  Object().SetLocalEulerAngles({-kick_ * 6 + reloadDip_ * 35, -reloadDip_ * 10, reloadDip_ * 20});
}

SP_DESCRIBE(ViewModel, c) {
  c.Field("weapons", &ViewModel::weapons);
  c.Field("model", &ViewModel::model);
  c.Field("flash", &ViewModel::flash);
  c.Field("flashLight", &ViewModel::flashLight);
  c.Field("scope", &ViewModel::scope);
  c.Field("hip", &ViewModel::hip);
  c.Field("aimed", &ViewModel::aimed);
  c.Field("flashSeconds", &ViewModel::flashSeconds);
}

}  // namespace sp
