#pragma once
// What can be hurt by the kits' shots and blasts (a soldier, a guard, the player): each such
// component takes a hit in one call, with everything the hit carries.
#include "kits/Hit.h"
#include "platform/core/SceneObject.h"

namespace sp {

class Hurtable {
 public:
  virtual void TakeHit(const Hit& hit) = 0;

  // Deals the hit to every component of `target` that can be hurt; returns whether one took it.
  static bool Deal(SceneObject& target, const Hit& hit);

 protected:
  ~Hurtable() = default;
};

}  // namespace sp
