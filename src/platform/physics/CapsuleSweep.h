#pragma once
// The first touch of an upright capsule moving in a straight line with a shape at rest that is
// upright too: a box turned only about the vertical, an upright capsule, a sphere. Seen from the
// resting shape, the moving capsule's straight part lengthens the shape upwards and downwards and
// its radius rounds it, so the sweep is a point travelling into a rounded box: a handful of slab,
// cylinder and sphere tests instead of the iterative search a general convex sweep needs. This is
// what the characters' every step asks of the collision world.
#include <optional>

#include "platform/core/Vec3.h"

namespace sp {

// A shape at rest in its own frame (centred on its origin, its up axis vertical): the box of half
// extents `half`, rounded by `radius`. A box: its half extents and radius 0; an upright capsule:
// half (0, half its straight part, 0) and its radius; a sphere: half 0 and its radius.
struct RestingShape {
  Vec3 half;
  float radius = 0;
};

// Where the moving capsule first touches the resting shape, in the shape's frame.
struct CapsuleTouch {
  float fraction = 0;  // of the motion done before the touch; 0 when they overlap at the start
  Vec3 normal;         // of the resting shape there, pointing at the capsule
  Vec3 point;          // on the resting shape's surface
};

// The capsule's straight part has its middle at `center` and is 2 * `halfStraight` long (in the
// shape's frame); it moves by `motion`. Nothing when it does not touch the shape within the motion
// (touching only at its very end does not count).
std::optional<CapsuleTouch> CapsuleSweep(const Vec3& center, float halfStraight, float radius,
                                         const Vec3& motion, const RestingShape& shape);

}  // namespace sp
