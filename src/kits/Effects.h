#pragma once
// Makes the effects of the fight (see Effect): the tracer of a shot, the mark and the spark where
// it lands, the blood of a hit, an enemy's muzzle flash, and a grenade's blast with its fireball,
// smoke and flying debris. Each is a small object of its own that goes away by itself.
#include <string>

#include "platform/core/Vec3.h"

namespace sp {

class Runtime;
class SceneObject;

class Effects {
 public:
  // A bright streak from the muzzle to where the shot ended.
  static void Tracer(Runtime& runtime, const Vec3& from, const Vec3& to, const std::string& colour);
  // Where a shot struck something that is not alive: a dark mark and a puff of dust.
  static void Impact(Runtime& runtime, const Vec3& at, const Vec3& shotDirection);
  // Where a shot struck a body.
  static void Blood(Runtime& runtime, const Vec3& at, const Vec3& shotDirection);
  // The flash at an enemy's muzzle.
  static void MuzzleFlash(Runtime& runtime, const Vec3& at);
  // A grenade bursting: a fireball with its light, smoke and debris flying out.
  static void Blast(Runtime& runtime, const Vec3& at, float radius);
  // One puff of a grenade's smoke trail.
  static void Trail(Runtime& runtime, const Vec3& at);

  // The most marks on walls and the ground at once: the oldest goes when another is made.
  static constexpr int kMaxMarks = 40;
};

}  // namespace sp
