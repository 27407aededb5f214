/*
 * Moves, scales and fades an object by its age, then destroys it. Start records the scale, opacity
 * and intensity it finds, and Update works from those instead of from the previous frame, so the
 * maker must set them before Start runs.
 */
#include "kits/Effect.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void Effect::Start() {
  bornAt_ = GetRuntime().Time().time;
  startScale_ = Object().LocalScale();
  if (look) startOpacity_ = look->opacity;
  if (glow) startIntensity_ = glow->intensity;
}

void Effect::Update() {
  Runtime& runtime = GetRuntime();
  const float dt = runtime.Time().deltaTime;
  const float age = static_cast<float>(runtime.Time().time - bornAt_);
  if (age >= lifetime) {
    runtime.Destroy(Object());
    return;
  }
  SceneObject& o = Object();
  velocity.y -= gravity * dt;
  Vec3 at = o.LocalPosition() + velocity * dt;
  // The ground is y = 0 in local coordinates. Gravity pulls a resting piece below it again in the
  // next frame, so speed and spin are halved per frame, not per second: three frames leave an
  // eighth.
  if (at.y < 0) {  // resting on the ground
    at.y = 0;
    velocity = {velocity.x * 0.5f, 0, velocity.z * 0.5f};
    spin = spin * 0.5f;
  }
  o.SetLocalPosition(at);
  if (spin != Vec3{}) o.SetLocalEulerAngles(o.LocalEulerAngles() + spin * dt);
  const float k = lifetime > 0 ? age / lifetime : 1;
  // Linear growth from the starting size: with endScale 3, half way through its life the object is
  // 1 + 2 * 0.5 = 2 times as large.
  if (endScale != 1) o.SetLocalScale(startScale_ * (1 + (endScale - 1) * k));
  const float left = lifetime - age;
  // Stays at 1 until the last fadeSeconds. With a lifetime of 10 and a fade of 2, age 9 leaves 1
  // second and gives 0.5.
  const float fade = fadeSeconds > 0 ? std::clamp(left / fadeSeconds, 0.0f, 1.0f) : 1;
  if (look) look->opacity = startOpacity_ * fade;
  if (glow) glow->intensity = startIntensity_ * fade;
}

SP_DESCRIBE(Effect, c) {
  c.Field("lifetime", &Effect::lifetime);
  c.Field("fadeSeconds", &Effect::fadeSeconds);
  c.Field("velocity", &Effect::velocity);
  c.Field("gravity", &Effect::gravity);
  c.Field("spin", &Effect::spin);
  c.Field("endScale", &Effect::endScale);
  c.Field("look", &Effect::look);
  c.Field("glow", &Effect::glow);
}

}  // namespace sp
