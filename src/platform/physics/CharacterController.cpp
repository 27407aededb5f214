#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// The gap kept between the capsule and what it stops against, so the next sweep starts clear.
constexpr float kSkin = 0.01f;
// Sweeps per move along walls: enough for a corner.
constexpr int kSlides = 4;
constexpr float kTiny = 1e-5f;
// The longest single move, far more than any level is across: a longer one is cut to this
// length along its direction, so that one move never sweeps the whole world.
constexpr double kLongestMove = 10000;

Vec3 Flat(const Vec3& v) {
  return {v.x, 0, v.z};
}

}  // namespace

SP_DESCRIBE(CharacterController, c) {
  c.Operation("Move", &CharacterController::Move);
  c.Field("radius", &CharacterController::radius);
  c.Field("height", &CharacterController::height);
  c.Field("stepOffset", &CharacterController::stepOffset);
  c.Field("slopeLimit", &CharacterController::slopeLimit);
}

void CharacterController::OnEnable() {
  GetRuntime().GetPhysics().World().Add(*this);
  placed_ = false;
}

void CharacterController::OnDisable() {
  GetRuntime().GetPhysics().World().Remove(*this);
}

bool CharacterController::Slide(CollisionWorld& world, Vec3& feet, Vec3 motion, float minGroundY,
                                int sweeps, std::optional<SweepHit> first) {
  bool ground = false;
  for (int i = 0; i < sweeps && motion.Length() > kTiny; ++i) {
    const auto hit = i == 0 && first ? first : world.SweepCapsule(*this, feet, motion);
    if (!hit) {
      feet += motion;
      break;
    }
    // To the contact, then a skin's width back: up when coming down onto something, else out
    // along the surface's normal (backing off along the motion would eat the part of it that
    // runs along the surface).
    feet += motion * hit->fraction + (motion.y < 0 ? Vec3(0, kSkin, 0) : hit->normal * kSkin);
    motion *= 1 - hit->fraction;
    const Vec3 n = hit->normal;
    if (n.y >= minGroundY) {
      ground = true;
      if (motion.y < 0) break;      // landed
      motion -= n * motion.Dot(n);  // up a walkable slope
    } else if (motion.y < 0) {
      motion -= n * motion.Dot(n);  // off an edge
    } else {
      const Vec3 wall = Flat(n).Normalized();
      if (wall == Vec3{}) break;
      motion -= wall * motion.Dot(wall);  // along the wall
      motion.y = std::max(motion.y, 0.0f);
    }
  }
  return ground;
}

Vec3 CharacterController::Travel(CollisionWorld& world, Vec3 feet, const Vec3& delta,
                                 float stepLift, bool wasGrounded, float minGroundY, bool& steep) {
  const Vec3 start = feet;
  grounded_ = false;
  steep = false;

  // 1. Up: the step height while walking, and any upward motion (a jump).
  const float lift = stepLift + std::max(delta.y, 0.0f);
  float raised = 0;
  bool ceiling = false;
  if (lift > kTiny) {
    const Vec3 up{0, lift, 0};
    if (const auto hit = world.SweepCapsule(*this, feet, up)) {
      ceiling = true;
      feet.y = std::max(start.y, feet.y + lift * hit->fraction - kSkin);
      raised = feet.y - start.y;
    } else {
      feet += up;
      raised = lift;
    }
  }

  // 2. Across, sliding along whatever it meets.
  Slide(world, feet, Flat(delta), minGroundY, kSlides);

  // 3. Down: back by the step lifted, by any downward motion, and, while on the ground, by one
  // more step so the feet follow the ground down slopes and steps.
  const float rise = delta.y > 0 && ceiling ? std::max(0.0f, raised - stepLift) : delta.y;
  const float targetY = start.y + rise;
  const float snap = wasGrounded && delta.y <= 0 ? std::max(stepOffset, 0.0f) : 0;
  const float drop = feet.y - targetY + snap;
  if (drop > kTiny) {
    const Vec3 fall{0, -drop, 0};
    if (const auto hit = world.SweepCapsule(*this, feet, fall)) {
      feet.y += fall.y * hit->fraction + kSkin;
      // Flat enough ground, or the edge of a step no higher than a step.
      if (hit->normal.y >= minGroundY ||
          (hit->normal.y > 0 && hit->point.y <= start.y + stepOffset + kSkin)) {
        grounded_ = true;
      } else {
        // On an edge or a slope too steep to stand on: it slides off.
        steep = true;
        Vec3 rest = fall * (1 - hit->fraction);
        rest -= hit->normal * rest.Dot(hit->normal);
        grounded_ = Slide(world, feet, rest, minGroundY, kSlides);
      }
    } else {
      feet.y = std::min(feet.y, targetY);
    }
  } else if (feet.y > targetY) {
    feet.y = targetY;
  }
  return feet;
}

void CharacterController::Move(const Vec3& wanted) {
  // A move that is no number at all goes nowhere.
  if (!std::isfinite(wanted.x) || !std::isfinite(wanted.y) || !std::isfinite(wanted.z)) return;
  const double length = std::sqrt(static_cast<double>(wanted.x) * wanted.x +
                                  static_cast<double>(wanted.y) * wanted.y +
                                  static_cast<double>(wanted.z) * wanted.z);
  const Vec3 delta =
      length > kLongestMove ? wanted * static_cast<float>(kLongestMove / length) : wanted;
  SceneObject& object = Object();
  Vec3 feet = object.Position();
  const Vec3 start = feet;
  const Vec3 across = Flat(delta);
  const bool wasGrounded = grounded_;
  grounded_ = false;
  blocked_ = 0;

  if (!proxy_) {  // not in the world (hidden or disabled): only the floor holds it
    feet += delta;
  } else {
    CollisionWorld& world = GetRuntime().GetPhysics().World();
    // Put somewhere by the game since the last move (a spawn, a teleport): step out of whatever
    // it stands in first.
    if (!placed_ || feet != lastFeet_) feet = world.Depenetrate(*this, feet);
    const float minGroundY = std::cos(slopeLimit * std::numbers::pi_v<float> / 180);
    const float acrossLength = across.Length();

    // On the floor plane, the common cases: standing, the floor holds it; walking, one sweep
    // across at ground level, and when it meets nothing, nothing can be stepped onto either; when
    // it meets something higher than a step (a wall, a body), it slides along it on the floor.
    bool done = false;
    if (feet.y <= 0 && delta.y <= 0 && wasGrounded) {
      if (acrossLength <= kTiny) {
        done = true;
      } else if (const auto hit = world.SweepCapsule(*this, feet, across); !hit) {
        feet += across;
        done = true;
      } else if (hit->point.y > feet.y + stepOffset + kSkin) {
        Slide(world, feet, across, minGroundY, kSlides, hit);
        feet.y = 0;
        done = true;
      }
    }

    if (!done) {
      const float stepLift = acrossLength > kTiny ? std::max(stepOffset, 0.0f) : 0;
      const Vec3 from = feet;
      bool steep = false;
      feet = Travel(world, from, delta, stepLift, wasGrounded, minGroundY, steep);
      // Lifted by a step, it came down on an edge too high to climb: the step failed, so it
      // walks at its own height instead and stops against the obstacle.
      if (steep && stepLift > 0 && wasGrounded)
        feet = Travel(world, from, delta, 0, wasGrounded, minGroundY, steep);
    }
    if (acrossLength > kTiny)
      blocked_ = std::clamp(1 - Flat(feet - start).Length() / acrossLength, 0.0f, 1.0f);
  }

  // The floor plane under every level.
  if (feet.y <= 0) {
    feet.y = 0;
    grounded_ = true;
  }
  object.SetPosition(feet);
  lastFeet_ = object.Position();
  placed_ = true;
  if (proxy_) GetRuntime().GetPhysics().World().PlaceCapsule(*this, feet);
}

}  // namespace sp
