#pragma once
// A box of `size` (before the object's world scale), turned with its object.
#include "platform/physics/Collider.h"

namespace sp {

class BoxCollider : public Collider {
  SP_COMPONENT(BoxCollider)
 public:
  Vec3 size{1, 1, 1};

  // Half the box's sides in the world (its size times the object's world scale).
  Vec3 WorldHalfExtents() const;
};

}  // namespace sp
