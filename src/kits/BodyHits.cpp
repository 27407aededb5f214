#include "kits/BodyHits.h"

#include <cmath>

#include "kits/EnemyDamage.h"
#include "kits/SoldierAI.h"
#include "platform/core/Runtime.h"

namespace sp {
namespace {

// Where a ray first meets an upright capsule standing at `feet`, as a distance along the ray.
std::optional<float> Meet(const Vec3& origin, const Vec3& d, const Vec3& feet, float range) {
  const float flat = d.x * d.x + d.z * d.z;
  if (flat < 1e-6f) return std::nullopt;  // straight up or down: it passes by no one standing
  const float cx = feet.x - origin.x, cz = feet.z - origin.z;
  const float along =
      (cx * d.x + cz * d.z) / flat;  // where the ray passes closest, seen from above
  const float px = origin.x + d.x * along - feet.x, pz = origin.z + d.z * along - feet.z;
  const float miss = px * px + pz * pz;
  const float r = BodyHits::kRadius;
  if (miss > r * r) return std::nullopt;
  const float t = along - std::sqrt((r * r - miss) / flat);  // entering the body's column
  if (t < 0 || t > range) return std::nullopt;
  const float y = origin.y + d.y * t - feet.y;
  if (y < BodyHits::kBottom || y > BodyHits::kTop) return std::nullopt;
  return t;
}

}  // namespace

std::optional<BodyHits::Hit> BodyHits::Nearest(Runtime& runtime, const Vec3& origin,
                                               const Vec3& direction, float range) {
  const Vec3 d = direction.Normalized();
  std::optional<Hit> nearest;
  for (Component* c : runtime.AllComponents()) {
    if (!c->IsAlive() || !c->Object().ActiveInHierarchy()) continue;
    const auto* soldier = dynamic_cast<const SoldierAI*>(c);
    const auto* guard = dynamic_cast<const EnemyDamage*>(c);
    if (!(soldier && soldier->Alive()) && !(guard && guard->Alive())) continue;
    SceneObject& body = c->Object();
    if (auto t = Meet(origin, d, body.Position(), range); t && (!nearest || *t < nearest->distance))
      nearest = Hit{&body, origin + d * *t, *t};
  }
  return nearest;
}

}  // namespace sp
