#include "kits/AimHelp.h"

#include "kits/BodyHits.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

bool AimHelp::CrosshairOnSoldier() const {
  const WeaponHolder* holder = weapons.Get();
  const Camera* camera = holder ? holder->aim.Get() : nullptr;
  if (!camera) return false;
  Runtime& runtime = GetRuntime();
  const SceneObject& eyes = camera->Object();
  const Vec3 origin = eyes.Position(), way = eyes.Forward().Normalized();
  const auto body = BodyHits::Nearest(runtime, origin, way, range);
  if (!body) return false;
  const SceneObject* self = &Object();
  while (self->Parent()) self = self->Parent();
  const auto wall = runtime.GetPhysics().Raycast(origin, way, range, self);
  // The soldier's own collider is no wall before him.
  return !wall || wall->distance >= body->distance ||
         (wall->collider && &wall->collider->Object() == body->body);
}

void AimHelp::Update() {
  Runtime& runtime = GetRuntime();
  const PlayerOptions& options = options_.Get(runtime.Store());
  onSoldier = (options.aimHelp || options.autoFire) && CrosshairOnSoldier();
  slowing_ = onSoldier && options.aimHelp;
  rested_ = onSoldier ? rested_ + runtime.Time().deltaTime : 0;
  WeaponHolder* holder = weapons.Get();
  if (!holder || !options.autoFire || !onSoldier || rested_ + 1e-6f < restBeforeFire) return;
  if (holder->fireControl && !holder->fireControl->ActiveInHierarchy()) return;
  holder->Fire();
}

float AimHelp::LookFactor() const {
  return slowing_ && Enabled() ? slowdown : 1.0f;
}

SP_DESCRIBE(AimHelp, c) {
  c.Field("weapons", &AimHelp::weapons);
  c.Field("slowdown", &AimHelp::slowdown);
  c.Field("range", &AimHelp::range);
  c.Field("restBeforeFire", &AimHelp::restBeforeFire);
  c.Field("onSoldier", &AimHelp::onSoldier);
}

}  // namespace sp
