#pragma once
// A place to take cover next to a solid of the level: where a soldier waits, which way is away
// from the solid, where he steps to fire, and who holds it.
#include "platform/core/Handle.h"
#include "platform/core/Vec3.h"

namespace sp {

class SoldierAI;

struct CoverSpot {
  Vec3 position;    // on the navigation mesh, beside the solid
  Vec3 away;        // horizontal unit vector from the solid out to the spot
  Vec3 peek;        // where he fires from: the spot itself behind low cover, past the edge of high
  bool low = true;  // low cover: he crouches behind it and stands up to fire
  Handle<SoldierAI> holder;
};

}  // namespace sp
