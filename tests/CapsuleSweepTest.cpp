// The closed-form sweep of an upright capsule: it meets what the collision library's general
// convex sweep meets, at the same moment and with the same surface normal, for boxes turned about
// the vertical, upright capsules and spheres; and a few cases worked out by hand.
#include "platform/physics/CapsuleSweep.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace sp {
namespace {

constexpr float kRadius = 0.4f, kHalfStraight = 0.5f;  // a soldier's capsule: 1.8 m tall

btVector3 Bt(const Vec3& v) {
  return {v.x, v.y, v.z};
}

// The library's sweep of the same capsule against a shape at `at`, turned by `yaw` degrees.
std::optional<float> GeneralSweep(const Vec3& center, const Vec3& motion,
                                  const btConvexShape& shape, const Vec3& at, float yaw,
                                  Vec3& normal) {
  btCapsuleShape capsule(kRadius, 2 * kHalfStraight);
  btTransform from, to, place;
  from.setIdentity();
  from.setOrigin(Bt(center));
  to = from;
  to.setOrigin(Bt(center + motion));
  place.setIdentity();
  place.setOrigin(Bt(at));
  place.setRotation(btQuaternion(btVector3(0, 1, 0), yaw * SIMD_PI / 180));
  btCollisionObject object;
  object.setCollisionShape(const_cast<btConvexShape*>(&shape));
  object.setWorldTransform(place);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&capsule, from, to, &object, &shape, place, result, 0);
  if (!result.hasHit()) return std::nullopt;
  const btVector3 n = result.m_hitNormalWorld.normalized();
  normal = {static_cast<float>(n.x()), static_cast<float>(n.y()), static_cast<float>(n.z())};
  return static_cast<float>(result.m_closestHitFraction);
}

// The closed-form sweep in the world: into the shape's frame and back.
std::optional<CapsuleTouch> Closed(const Vec3& center, const Vec3& motion,
                                   const RestingShape& shape, const Vec3& at, float yaw) {
  const btMatrix3x3 turn(btQuaternion(btVector3(0, 1, 0), yaw * SIMD_PI / 180));
  auto local = [&](const btVector3& v) {
    const btVector3 l = v * turn;
    return Vec3{static_cast<float>(l.x()), static_cast<float>(l.y()), static_cast<float>(l.z())};
  };
  auto touch =
      CapsuleSweep(local(Bt(center - at)), kHalfStraight, kRadius, local(Bt(motion)), shape);
  if (touch) {
    const btVector3 n = turn * Bt(touch->normal);
    touch->normal = {static_cast<float>(n.x()), static_cast<float>(n.y()),
                     static_cast<float>(n.z())};
  }
  return touch;
}

TEST(CapsuleSweep, MeetsWhatTheGeneralSweepMeetsWhenAndWhereItDoes) {
  std::mt19937 random(7);
  auto uniform = [&](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(random);
  };
  int hits = 0, misses = 0;
  for (int round = 0; round < 600; ++round) {
    // A box, a capsule or a sphere near the middle, a capsule starting clear of it, and a motion
    // that often reaches it: across, up, down or slanting.
    std::unique_ptr<btConvexShape> general;
    RestingShape shape;
    const int kind = round % 3;
    if (kind == 0) {
      const Vec3 half{uniform(0.1f, 3), uniform(0.1f, 2), uniform(0.1f, 3)};
      auto box = std::make_unique<btBoxShape>(Bt(half));
      const float margin = static_cast<float>(box->getMargin());
      shape = {half - Vec3(margin, margin, margin), margin};
      general = std::move(box);
    } else if (kind == 1) {
      shape = {{0, uniform(0, 0.8f), 0}, uniform(0.2f, 0.6f)};
      general = std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.half.y);
    } else {
      shape = {{}, uniform(0.1f, 1)};
      general = std::make_unique<btSphereShape>(shape.radius);
    }
    const Vec3 at{uniform(-1, 1), uniform(0, 2), uniform(-1, 1)};
    const float yaw = kind == 0 ? uniform(0, 360) : 0;
    const Vec3 center{uniform(-6, 6), uniform(-3, 5), uniform(-6, 6)};
    const Vec3 toward = (at - center) * uniform(0.2f, 1.6f);
    const int way = round / 3 % 4;
    const Vec3 motion = way == 0   ? Vec3{toward.x, 0, toward.z}
                        : way == 1 ? Vec3{0, toward.y, 0}
                        : way == 2 ? toward
                                   : toward + Vec3{uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)};
    if (Closed(center, {}, shape, at, yaw)) continue;  // starts touching: not a sweep
    Vec3 normal;
    const auto expected = GeneralSweep(center, motion, *general, at, yaw, normal);
    const auto touch = Closed(center, motion, shape, at, yaw);
    const float travel = motion.Length();
    SCOPED_TRACE(::testing::Message() << "round " << round << " kind " << kind << " way " << way);
    if (!expected || !touch) {
      // Only a graze may differ: the capsule passing within a millimetre of the shape.
      if (expected.has_value() != touch.has_value()) {
        const float fraction = expected ? *expected : touch->fraction;
        const auto deeper = Closed(center, motion, {shape.half, shape.radius + 0.001f}, at, yaw);
        const auto shallower = Closed(center, motion, {shape.half, shape.radius - 0.001f}, at, yaw);
        EXPECT_TRUE((deeper.has_value() != shallower.has_value()) || fraction > 0.999f);
      }
      misses += !expected;
      continue;
    }
    ++hits;
    // The library stops within a millimetre or two short of the touch, never past it.
    EXPECT_GE(touch->fraction * travel, *expected * travel - 1e-4f);
    EXPECT_TRUE(
        Closed(center + motion * *expected, {}, {shape.half, shape.radius + 0.002f}, at, yaw));
    EXPECT_GT(touch->normal.Dot(normal), 0.995f)
        << touch->normal.x << " " << touch->normal.y << " " << touch->normal.z << " vs " << normal.x
        << " " << normal.y << " " << normal.z;
  }
  // The table exercises both outcomes.
  EXPECT_GT(hits, 150);
  EXPECT_GT(misses, 100);
}

TEST(CapsuleSweep, WorkedCases) {
  const RestingShape wall{{0.5f, 1.5f, 4}, 0};
  const RestingShape step{{1, 0.15f, 1}, 0};
  const RestingShape comrade{{0, kHalfStraight, 0}, kRadius};
  const struct {
    const char* what;
    RestingShape shape;
    Vec3 center, motion;
    float fraction;
    Vec3 normal, point;
  } cases[] = {
      // Walking into a wall's face: stops one radius short of it.
      {"wall", wall, {-3, 0.9f, 0}, {4, 0, 0}, (2.5f - kRadius) / 4, {-1, 0, 0}, {-0.5f, 0.9f, 0}},
      // Walking onto the edge of a step lower than the capsule's lower end: the round end meets
      // the step's top edge, slanting.
      {"step", step, {-3, 0.85f, 0}, {4, 0, 0}, -1, {}, {-1, 0.15f, 0}},
      // Coming down onto a step: stands on its top.
      {"landing",
       step,
       {0.3f, 2, 0.2f},
       {0, -3, 0},
       (2 - kHalfStraight - kRadius - 0.15f) / 3,
       {0, 1, 0},
       {0.3f, 0.15f, 0.2f}},
      // Two soldiers side by side: two radii apart.
      {"comrade",
       comrade,
       {0, 0, -3},
       {0, 0, 3},
       (3 - 2 * kRadius) / 3,
       {0, 0, -1},
       {0, 0, -kRadius}},
      // Already overlapping: touching at the start, pushed out the near way.
      {"overlap", comrade, {0.5f, 0, 0}, {1, 0, 0}, 0, {1, 0, 0}, {kRadius, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto touch = CapsuleSweep(c.center, kHalfStraight, kRadius, c.motion, c.shape);
    ASSERT_TRUE(touch);
    if (c.fraction >= 0) {
      EXPECT_NEAR(touch->fraction, c.fraction, 1e-5f);
      EXPECT_NEAR(touch->normal.Dot(c.normal), 1, 1e-5f);
    } else {
      EXPECT_GT(touch->normal.y, 0.1f);
      EXPECT_LT(touch->normal.x, -0.1f);
    }
    EXPECT_NEAR(Vec3::Distance(touch->point, c.point), 0, 1e-4f);
  }
  // Passing beside a wall, or stopping short of it, meets nothing.
  EXPECT_FALSE(CapsuleSweep({-3, 0.9f, 5}, kHalfStraight, kRadius, {6, 0, 0}, wall));
  EXPECT_FALSE(CapsuleSweep({-3, 0.9f, 0}, kHalfStraight, kRadius, {2.1f - 0.001f, 0, 0}, wall));
}

}  // namespace
}  // namespace sp
