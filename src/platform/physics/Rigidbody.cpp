#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kSkin = 0.005f;
// Below this speed a body on the ground stops and sleeps.
constexpr float kRestSpeed = 0.05f;
// A surface whose normal points at least this much up is ground to rest on.
constexpr float kGroundNormal = 0.7f;

}  // namespace

SP_DESCRIBE(Rigidbody, c) {
  c.Field("velocity", &Rigidbody::velocity);
  c.Field("drag", &Rigidbody::drag);
  c.Field("mass", &Rigidbody::mass);
  c.Field("useGravity", &Rigidbody::useGravity);
  c.Field("isKinematic", &Rigidbody::isKinematic);
  c.Field("bounciness", &Rigidbody::bounciness);
  c.Field("friction", &Rigidbody::friction);
}

void Rigidbody::OnEnable() {
  wasKinematic_ = isKinematic;
  GetRuntime().GetPhysics().World().Reclassify(Object());
}

void Rigidbody::OnDisable() {
  GetRuntime().GetPhysics().World().Reclassify(Object());
}

// One physics step: gravity, linear drag, then the move, stopped and bounced by the solids it
// meets, resting on the floor plane.
void Rigidbody::FixedUpdate() {
  CollisionWorld& world = GetRuntime().GetPhysics().World();
  if (isKinematic != wasKinematic_) {
    wasKinematic_ = isKinematic;
    world.Reclassify(Object());
  }
  if (isKinematic) return;
  if (grounded_ && velocity == Vec3{}) return;  // asleep
  const float dt = GetRuntime().Time().fixedDeltaTime;
  if (useGravity) velocity.y -= kGravity * dt;
  velocity *= 1.0f / (1.0f + drag * dt);
  grounded_ = false;

  Vec3 motion = velocity * dt;
  Vec3 position = Object().Position();
  const Collider* shape = nullptr;
  if (motion != Vec3{})
    for (const auto& component : Object().Components())
      if (auto* c = dynamic_cast<const Collider*>(component.get());
          c && !c->isTrigger && c->IsActiveAndEnabled()) {
        shape = c;
        break;
      }
  if (shape) {
    if (const auto hit = world.SweepBody(*shape, motion)) {
      const float length = motion.Length();
      position += motion * (std::max(0.0f, hit->fraction * length - kSkin) / length);
      motion = {};
      const Vec3 n = hit->normal;
      const Vec3 into = n * velocity.Dot(n);
      velocity = (velocity - into) * friction - into * bounciness;
      grounded_ = n.y >= kGroundNormal;
    }
  }
  position += motion;
  if (position.y < 0) {
    position.y = 0;
    if (velocity.y < 0) velocity.y = 0;
    grounded_ = true;
  }
  if (grounded_ && velocity.Length() < kRestSpeed) velocity = {};
  Object().SetPosition(position);
}

}  // namespace sp
