/*
 * Keeps a collider in the collision world while it is enabled, under a serial fixed at
 * construction.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CollisionWorld.h"

namespace sp {
namespace {

std::uint64_t nextSerial = 0;

}  // namespace

Collider::Collider() : serial_(++nextSerial) {}

Vec3 Collider::WorldCenter() const {
  return Object().TransformPoint(center);
}

void Collider::OnEnable() {
  GetRuntime().GetPhysics().World().Add(*this);
}

// Destroys the proxy, so the next enable builds a new one.
void Collider::OnDisable() {
  GetRuntime().GetPhysics().World().Remove(*this);
}

}  // namespace sp
