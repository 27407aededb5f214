// The character controller in the collision world: walls stop it and it slides along them, it
// steps up low obstacles and walks up ramps, follows the ground down, and two characters never
// walk into each other.
#include <unistd.h>

#include <cmath>
#include <limits>

#include "RuntimeFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/SphereCollider.h"

namespace sp {

class CharacterControllerTest : public RuntimeFixture {
 protected:
  // A solid box with its base centred at `base` (on the floor when base.y is 0).
  SceneObject& Block(const char* name, Vec3 base, Vec3 size, float heading = 0) {
    SceneObject& o = runtime.CreateObject(name);
    o.SetLocalPosition(base + Vec3(0, size.y / 2, 0));
    o.SetLocalEulerAngles({0, heading, 0});
    o.AddComponent<BoxCollider>().size = size;
    return o;
  }
  CharacterController& Walker(const char* name, Vec3 at) {
    SceneObject& o = runtime.CreateObject(name);
    o.SetLocalPosition(at);
    auto& controller = o.AddComponent<CharacterController>();
    controller.radius = 0.4f;
    controller.height = 1.8f;
    return controller;
  }
  // Moves in `steps` equal parts, as frames of walking would.
  static void Walk(CharacterController& c, Vec3 total, int steps) {
    for (int i = 0; i < steps; ++i) c.Move(total / static_cast<float>(steps));
  }
};

TEST_F(CharacterControllerTest, AWallStopsTheWalkerAndHeSlidesAlongIt) {
  Block("Wall", {0, 0, 5}, {20, 3, 1});  // its near face at z = 4.5
  CharacterController& walker = Walker("Walker", {0, 0, 0});
  // Straight at it: he stops a capsule radius short of the face.
  Walk(walker, {0, 0, 8}, 40);
  EXPECT_NEAR(walker.Object().Position().z, 4.1f, 0.03f);
  EXPECT_NEAR(walker.Object().Position().x, 0, 1e-4f);
  EXPECT_GT(walker.Blocked(), 0.99f);
  // At 45 degrees into it: the part along the wall goes on.
  Walk(walker, {6, 0, 6}, 30);
  EXPECT_NEAR(walker.Object().Position().x, 6, 0.05f);
  EXPECT_NEAR(walker.Object().Position().z, 4.1f, 0.03f);
  EXPECT_EQ(walker.Object().Position().y, 0);
  EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(CharacterControllerTest, ACornerHoldsTheWalkerOnBothSides) {
  Block("Back", {0, 0, 5}, {10, 3, 1});
  Block("Side", {5, 0, 0}, {1, 3, 10});
  CharacterController& walker = Walker("Walker", {0, 0, 0});
  Walk(walker, {10, 0, 10}, 60);
  EXPECT_NEAR(walker.Object().Position().x, 4.1f, 0.03f);
  EXPECT_NEAR(walker.Object().Position().z, 4.1f, 0.03f);
}

TEST_F(CharacterControllerTest, StepsUpLowObstaclesButNotHighOnesAndFollowsTheGroundDown) {
  struct Case {
    float height;
    bool climbs;
  } cases[] = {{0.2f, true}, {0.34f, true}, {0.5f, false}, {1.0f, false}};
  for (const Case& c : cases) {
    SceneObject& step = Block("Step", {0, 0, 3}, {4, c.height, 2});  // from z = 2 to 4
    CharacterController& walker = Walker("Walker", {0, 0, 0});
    Walk(walker, {0, 0, 3}, 30);  // to the middle of the step
    const Vec3 at = walker.Object().Position();
    if (c.climbs) {
      EXPECT_NEAR(at.z, 3, 0.03f) << c.height;
      EXPECT_NEAR(at.y, c.height, 0.02f) << c.height;
      EXPECT_TRUE(walker.IsGrounded()) << c.height;
      // Off the far side and back down to the floor.
      Walk(walker, {0, 0, 2}, 20);
      EXPECT_NEAR(walker.Object().Position().z, 5, 0.01f) << c.height;
      EXPECT_EQ(walker.Object().Position().y, 0) << c.height;
    } else {
      EXPECT_NEAR(at.z, 1.6f, 0.03f) << c.height;
      EXPECT_EQ(at.y, 0) << c.height;
    }
    runtime.Destroy(step);
    runtime.Destroy(walker.Object());
    RunFrames(1);
  }
}

TEST_F(CharacterControllerTest, WalksUpARampAndStandsOnItsTop) {
  // A 20-degree slab, its low edge sunk into the floor, rising towards +z, and a platform.
  SceneObject& ramp = runtime.CreateObject("Ramp");
  ramp.SetLocalPosition({0, 1, 5});
  ramp.SetLocalEulerAngles({-20, 0, 0});
  ramp.AddComponent<BoxCollider>().size = {3, 0.4f, 7};
  CharacterController& walker = Walker("Walker", {0, 0, 0});
  Walk(walker, {0, 0, 5}, 60);
  const Vec3 on = walker.Object().Position();
  EXPECT_NEAR(on.z, 5, 0.05f);
  // The slab's top face at z = 5: its centre's height plus half its thickness along the tilt.
  EXPECT_NEAR(on.y, 1 + 0.2f / std::cos(20 * 3.14159265f / 180), 0.06f);
  EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(CharacterControllerTest, TwoWalkersNeverOverlap) {
  CharacterController& a = Walker("A", {0, 0, 0});
  CharacterController& b = Walker("B", {0, 0, 3});
  // A walks straight through where B stands: he stops against him.
  Walk(a, {0, 0, 6}, 60);
  EXPECT_GE(Vec3::Distance(a.Object().Position(), b.Object().Position()), 0.8f - 0.001f);
  EXPECT_LT(a.Object().Position().z, 2.3f);
  // Put into each other by the game, the next move steps out.
  a.Object().SetPosition({0, 0, 2.7f});
  a.Move({0.01f, 0, 0});
  EXPECT_GE(Vec3::Distance(a.Object().Position(), b.Object().Position()), 0.79f);
}

TEST_F(CharacterControllerTest, JumpsUnderACeilingStopAtIt) {
  Block("Ceiling", {0, 2.5f, 0}, {4, 0.5f, 4});  // its underside at 2.5
  CharacterController& walker = Walker("Walker", {0, 0, 0});
  walker.Move({0, 2, 0});
  EXPECT_NEAR(walker.Object().Position().y, 0.7f, 0.02f);  // the head at the underside
  EXPECT_FALSE(walker.IsGrounded());
}

// A move longer than any level goes as far as the limit and returns at once; one that is no
// number leaves the walker where he stands.
TEST_F(CharacterControllerTest, HugeAndEndlessMovesAreCutOrRefused) {
  Block("Crate", {3, 0, -3}, {1, 1, 1});  // beside the way, so the world has something to sweep
  CharacterController& walker = Walker("Walker", {0, 0, 0});
  ::alarm(20);  // a move that sweeps cell by cell across the world ends the test here
  walker.Move({1e7f, 0, 1e7f});
  const Vec3 far = walker.Object().Position();
  EXPECT_NEAR(std::hypot(far.x, far.z), 10000, 1);
  EXPECT_EQ(far.y, 0);
  const float inf = std::numeric_limits<float>::infinity();
  for (Vec3 endless :
       {Vec3(inf, 0, 0), Vec3(0, -inf, 0), Vec3(std::nanf(""), 0, 1), Vec3(1e38f, 1e38f, 1e38f)})
    walker.Move(endless);
  ::alarm(0);
  const Vec3 after = walker.Object().Position();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
  EXPECT_LE((after - far).Length(), 10001);
}

TEST_F(CharacterControllerTest, HiddenOrDisabledControllersLeaveTheWorld) {
  CharacterController& walker = Walker("Walker", {0, 0, 0});
  CharacterController& other = Walker("Other", {0, 0, 2});
  CollisionWorld& world = runtime.GetPhysics().World();
  EXPECT_EQ(world.ShapeCount(), 2);
  other.SetEnabled(false);
  EXPECT_EQ(world.ShapeCount(), 1);
  Walk(walker, {0, 0, 4}, 20);  // nothing in the way now
  EXPECT_NEAR(walker.Object().Position().z, 4, 1e-4f);
  other.SetEnabled(true);
  walker.Object().SetActive(false);
  EXPECT_EQ(world.ShapeCount(), 1);
}

}  // namespace sp
