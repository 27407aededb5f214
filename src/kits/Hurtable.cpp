#include "kits/Hurtable.h"

namespace sp {

bool Hurtable::Deal(SceneObject& target, const Hit& hit) {
  const auto hurt = target.GetComponents<Hurtable>();
  for (Hurtable* one : hurt) one->TakeHit(hit);
  return !hurt.empty();
}

}  // namespace sp
